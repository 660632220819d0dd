/*
 * Checks kreisstatus, which turns a typed district code, band and mode into a text and a Statusart
 * (neu, wiederholung or neutral), using a Kreisindex over the log and a district list. Each status
 * row also sends the same fields through pruefefelder, so the status calls a repeat exactly where
 * the entry check returns 3. The index must be built with baue() after the QSO list is filled and
 * before it is queried. Further tests cut the text with a length predicate, and make a Logbuch's
 * signals keep the index current as QSOs are added, overwritten and removed.
 */
#include "check/kreisstatus.h"
#include "check/pruefung.h"
#include "log/kreisindex.h"
#include "log/kreisliste.h"

#include <QTest>

using Log = QList<TQSO>;
// Lets QTest hold and compare Statusart in a data column.
Q_DECLARE_METATYPE(Statusart)

namespace {

// Most rows use this list of three districts.
const QStringList liste{"K01;Eins", "K02;Zwei", "K03;Drei"};

// The leading field is 0, and place and time are fixed; only district, band, mode and, optionally,
// call and date vary.
TQSO qso(const QString& ldk, const QString& band, const QString& mode,
         const QString& call = "DL9XYZ", const QString& datum = "05.06.2024") {
    return {0, call, ldk, "Ort", datum, "12:34", band, mode};
}

// Copies the seven text fields of each TQSO into the list the index and the check read, leaving
// out the leading number.
void fuelle(QsoListe& qsos, const Log& log) {
    for (const TQSO& q : log)
        qsos.append({q.call, q.ldk, q.standort, q.datum, q.zeit, q.band, q.mode});
}

// K01 on two bands and in two modes on 20 m, SSB first found in the log.
const Log k01{qso("K01", "40 m", "CW"), qso("K01", "20 m", "SSB"), qso("K01", "20 m", "CW"),
              qso("K02", "80 m", "CW")};

}  // namespace

class TestKreisstatus : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the district list, the log, the typed code, band and mode, and the expected
    // text and kind.
    void status_data() {
        QTest::addColumn<QStringList>("kreise");
        QTest::addColumn<Log>("log");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Statusart>("art");
        const auto neu = Statusart::neu;
        const auto neutral = Statusart::neutral;
        const auto wieder = Statusart::wiederholung;
        QTest::newRow("nichts getippt") << liste << k01 << ""
                                        << "20 m"
                                        << "CW"
                                        << "" << neutral;
        QTest::newRow("unbekannter Code") << liste << k01 << "K99"
                                          << "20 m"
                                          << "CW"
                                          << "K99: nicht in der Kreisliste" << neutral;
        // With an empty list, every code gets the same message and the status is neutral.
        QTest::newRow("keine Kreisliste") << QStringList{} << k01 << "K01"
                                          << "20 m"
                                          << "CW"
                                          << "Keine Kreisliste geladen" << neutral;
        QTest::newRow("nie gearbeitet") << liste << k01 << "K03"
                                        << "20 m"
                                        << "CW"
                                        << "K03: neuer Kreis" << neu;
        // "-" stands for no band or mode chosen; a district never worked is still neu.
        QTest::newRow("nie gearbeitet, nichts gewählt") << liste << k01 << "K03"
                                                        << "-"
                                                        << "-"
                                                        << "K03: neuer Kreis" << neu;
        // Earlier bands are named in a fixed band order, not in log order: 80 m was logged first
        // but comes after 40 m.
        QTest::newRow("neues Band")
            << liste << Log{qso("K01", "80 m", "SSB"), qso("K01", "40 m", "CW")} << "K01"
            << "20 m"
            << "SSB"
            << "K01: neues Band (bisher 40 m, 80 m)" << neu;
        // With no mode chosen, only the band is judged: K01 has 20 m and 40 m, so 80 m is new.
        QTest::newRow("neues Band, Mode nicht gewählt")
            << liste << k01 << "K01"
            << "80 m"
            << "-"
            << "K01: neues Band (bisher 20 m, 40 m)" << neu;
        QTest::newRow("neuer Mode") << liste << k01 << "K01"
                                    << "40 m"
                                    << "SSB"
                                    << "K01: neuer Mode auf 40 m" << neu;
        // The QSO named is the first in log order, not the earliest by date: DL2BBB's QSO from
        // 2022 comes later in the log and is not named.
        QTest::newRow("Wiederholung nennt das erste QSO")
            << liste
            << Log{qso("K01", "20 m", "CW"), qso("K01", "20 m", "SSB", "DL1ABC", "01.02.2023"),
                   qso("K01", "20 m", "SSB", "DL2BBB", "03.03.2022")}
            << "K01"
            << "20 m"
            << "SSB"
            << "K01 auf 20 m SSB schon gearbeitet: DL1ABC am 01.02.2023" << wieder;
        // Without a band, the text lists every worked band with its modes and stays neutral, even
        // if a mode is chosen.
        QTest::newRow("Band nicht gewählt")
            << liste << k01 << "K01"
            << "-"
            << "SSB"
            << "K01: gearbeitet auf 20 m (CW, SSB), 40 m (CW)" << neutral;
        QTest::newRow("noch gar nichts gewählt")
            << liste << k01 << "K01"
            << ""
            << ""
            << "K01: gearbeitet auf 20 m (CW, SSB), 40 m (CW)" << neutral;
        QTest::newRow("Mode nicht gewählt")
            << liste << k01 << "K01"
            << "20 m"
            << "-"
            << "K01: gearbeitet auf 20 m (CW, SSB), 40 m (CW)" << neutral;
        // The check compares whole texts with case counted: so does the status.
        QTest::newRow("Code klein geschrieben") << liste << k01 << "k01"
                                                << "20 m"
                                                << "SSB"
                                                << "k01: nicht in der Kreisliste" << neutral;
        // The code is echoed exactly as typed, so a trailing blank shows in the text and fails the
        // lookup.
        QTest::newRow("Code mit Leerzeichen") << liste << k01 << "K01 "
                                              << "20 m"
                                              << "SSB"
                                              << "K01 : nicht in der Kreisliste" << neutral;
        QTest::newRow("Code mit Leerzeichen vorn") << liste << k01 << " K01"
                                                   << "20 m"
                                                   << "SSB"
                                                   << " K01: nicht in der Kreisliste" << neutral;
        // Neither "k01" nor "K01 " in the log equals "K01", so K01 is still a new district even
        // though the list also contains "k01".
        QTest::newRow("im Log nur anders geschrieben")
            << QStringList{"K01;Eins", "k01;klein"}
            << Log{qso("k01", "20 m", "SSB"), qso("K01 ", "20 m", "SSB")} << "K01"
            << "20 m"
            << "SSB"
            << "K01: neuer Kreis" << neu;
        // Mode is matched with case counted: the "ssb" QSO marks K01 as worked on 20 m, but not in
        // SSB.
        QTest::newRow("Band und Mode im Log anders geschrieben")
            << liste << Log{qso("K01", "20 M", "SSB"), qso("K01", "20 m", "ssb")} << "K01"
            << "20 m"
            << "SSB"
            << "K01: neuer Mode auf 20 m" << neu;
        // A mode such as PSK31 still marks the band as worked.
        QTest::newRow("nur in fremdem Mode gearbeitet")
            << liste << Log{qso("K02", "20 m", "PSK31")} << "K02"
            << "20 m"
            << "CW"
            << "K02: neuer Mode auf 20 m" << neu;
        // The overview lists CW before PSK31, although the log has PSK31 first.
        QTest::newRow("fremder Mode in der Übersicht")
            << liste << Log{qso("K02", "20 m", "PSK31"), qso("K02", "20 m", "CW")} << "K02"
            << "-"
            << "-"
            << "K02: gearbeitet auf 20 m (CW, PSK31)" << neutral;
        // A band missing from the band order (11 m) is placed after the listed ones, here after
        // 160 m.
        QTest::newRow("fremdes Band nach denen der Liste")
            << liste << Log{qso("K02", "11 m", "SSB"), qso("K02", "160 m", "CW")} << "K02"
            << "20 m"
            << "CW"
            << "K02: neues Band (bisher 160 m, 11 m)" << neu;
        // 70 cm comes before 2 m in the overview.
        QTest::newRow("UKW vor KW")
            << liste << Log{qso("K02", "2 m", "FM"), qso("K02", "70 cm", "FM")} << "K02"
            << "-"
            << "-"
            << "K02: gearbeitet auf 70 cm (FM), 2 m (FM)" << neutral;
    }
    // And the status says "schon gearbeitet" exactly where the check,
    // given the same fields, refuses the entry as a repeat.
    void status() {
        QFETCH(QStringList, kreise);
        QFETCH(Log, log);
        QFETCH(QString, code);
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(Statusart, art);
        QsoListe qsos;
        fuelle(qsos, log);
        // baue() runs after fuelle so that the index reflects the filled list.
        Kreisindex index(qsos);
        index.baue();
        const Kreisliste liste(kreise);
        const Kreisstatus status = kreisstatus(code, band, mode, liste, index);
        QCOMPARE(status.text, text);
        QCOMPARE(status.art, art);
        // Call and date are fixed and differ from every logged QSO, so only district, band and
        // mode can make the check see a repeat.
        const int pruefcode = pruefefelder(
            {"DL1ABC", code, "Ort", "01.02.2025", "12:34", band, mode}, "Speichern", qsos, liste);
        // Return code 3 from the check must coincide with Statusart::wiederholung, in both
        // directions.
        QCOMPARE(pruefcode == 3, art == Statusart::wiederholung);
    }

    void gekuerzt_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("hoechstens");
        QTest::addColumn<QString>("text");
        QTest::newRow("passt ganz")
            << "-" << 200
            << "K01: gearbeitet auf 10 m (CW), 15 m (CW, SSB), 20 m (CW), 40 m (SSB, RTTY)";
        // Only whole band entries are kept: the 48 characters up to "15 m (CW, SSB), …" fit within
        // 50, but adding "20 m (CW), " would reach 58.
        QTest::newRow("nach zwei Bändern")
            << "-" << 50 << "K01: gearbeitet auf 10 m (CW), 15 m (CW, SSB), …";
        // "K01: gearbeitet auf …" has 21 characters, and adding "10 m (CW), " would make 32, which
        // exceeds 30.
        QTest::newRow("kein Band passt") << "-" << 30 << "K01: gearbeitet auf …";
        // "K01: neues Band (bisher 10 m, 15 m, …)" has 38 characters, and adding "20 m, " would
        // make 44, which exceeds 40.
        QTest::newRow("bisherige Bänder")
            << "80 m" << 40 << "K01: neues Band (bisher 10 m, 15 m, …)";
    }
    void gekuerzt() {
        QFETCH(QString, band);
        QFETCH(int, hoechstens);
        QFETCH(QString, text);
        QsoListe qsos;
        fuelle(qsos,
               {qso("K01", "40 m", "RTTY"), qso("K01", "20 m", "CW"), qso("K01", "15 m", "SSB"),
                qso("K01", "10 m", "CW"), qso("K01", "15 m", "CW"), qso("K01", "40 m", "SSB")});
        Kreisindex index(qsos);
        index.baue();
        // A text fits if its length in UTF-16 units is at most hoechstens.
        const auto passt = [hoechstens](const QString& t) { return t.size() <= hoechstens; };
        QCOMPARE(kreisstatus("K01", band, "-", Kreisliste(liste), index, passt).text, text);
    }

    // The log's changes reach the status through the index alone.
    void folgtdemlog() {
        Logbuch log;
        Kreisindex index(log.qsos());
        // The index learns each single change through aendere and rebuilds itself on neugeladen;
        // kreisstatus reads only the index.
        QObject::connect(&log, &Logbuch::veraendert,
                         [&](const Logaenderung& a) { index.aendere(a); });
        QObject::connect(&log, &Logbuch::neugeladen, [&] { index.baue(); });
        const Kreisliste kreise(liste);
        const auto status = [&] { return kreisstatus("K01", "20 m", "SSB", kreise, index); };
        QsoListe gelesen;
        gelesen.append({"DL1ABC", "K01", "Ort", "01.02.2023", "12:34", "40 m", "SSB"});
        // After uebernimm, the index already knows the 40 m QSO through one of the two connections
        // above.
        log.uebernimm(std::move(gelesen), nullptr);
        QCOMPARE(status().text, "K01: neues Band (bisher 40 m)");
        log.append({"DL2XYZ", "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
        QCOMPARE(status(), (Kreisstatus{"K01 auf 20 m SSB schon gearbeitet: DL2XYZ am 01.02.2023",
                                        Statusart::wiederholung}));
        // Overwriting entry 1 changes DL2XYZ's mode to CW, so SSB on 20 m becomes new again.
        log.overwrite(1, {"DL2XYZ", "K01", "Ort", "01.02.2023", "12:34", "20 m", "CW"});
        QCOMPARE(status().text, "K01: neuer Mode auf 20 m");
        // Entry 0 is removed twice, which empties the log, so K01 becomes a new district.
        log.remove(0);
        log.remove(0);
        QCOMPARE(status().text, "K01: neuer Kreis");
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestKreisstatus)
#include "tst_kreisstatus.moc"
