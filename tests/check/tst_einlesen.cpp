// QSOs of another file judged before they are taken in: against the log,
// the district list and the QSOs before them in the same file.

#include "check/einlesen.h"
#include "log/qsoliste.h"

#include <QTest>

namespace {

// Builds the log the file's QSOs are judged against: DL1AAA in K01 on 20 m SSB and DL2BBB in K03
// on 40 m CW. Every imlog and wiederholung row below depends on exactly these fields.
QsoListe logbuch() {
    QsoListe l;
    l.append({"DL1AAA", "K01", "Erstort", "01.02.2023", "12:34", "20 m", "SSB"});
    l.append({"DL2BBB", "K03", "Zweitort", "02.02.2023", "13:00", "40 m", "CW"});
    return l;
}

// Only K01 to K03 are known in the rows below. K04 is listed with a blank before its semicolon and
// K06 has no semicolon, and the rows for both expect unbekannt.
const Kreisliste referenz(QStringList{"K01;Erster", "K02;Zweiter", "K03;Dritter", "K04 ;Vierter",
                                      ";K05", "K06"});

// A QSO that is new to the log above, with changes.
Felder neu(std::initializer_list<std::pair<int, QString>> aenderungen = {}) {
    // Unchanged, this QSO is judged neu: K02 is in the list, and no QSO in the log has this call,
    // date and time, or this district, band and mode.
    Felder f{"DL9NEU", "K02", "Neuort", "05.03.2023", "08:15", "20 m", "SSB"};
    // Each Feldnummer value is used directly as an index into this array. Its order (call, ldk,
    // standort, datum, zeit, band, mode) must therefore match the enum, and every index must lie
    // within these seven fields.
    QString* felder[] = {&f.call, &f.ldk, &f.standort, &f.datum, &f.zeit, &f.band, &f.mode};
    // Changes are applied in list order, so if the same field is given twice, the later value
    // wins.
    for (const auto& [feld, wert] : aenderungen) *felder[feld] = wert;
    return f;
}

using F = Feldnummer;
using S = Einlesestatus;
using Statusliste = QList<Einlesestatus>;

}  // namespace

// Registering Felder lets QTest store it in a data column and compare it with QFETCH.
Q_DECLARE_METATYPE(Felder)

class TestEinlesen : public QObject {
    Q_OBJECT

  private slots:
    void status_data() {
        QTest::addColumn<Felder>("qso");
        QTest::addColumn<Einlesestatus>("status");
        QTest::addColumn<QString>("grund");
        // The reason defaults to empty, and only the unlesbar rows pass a text for it.
        const auto zeile = [](const char* name, Felder f, S s, const char* grund = "") {
            QTest::newRow(name) << f << s << QString::fromUtf8(grund);
        };
        zeile("neu", neu(), S::neu);
        // Call, date and time alone find the QSO in the log: a different district and location
        // still give imlog.
        zeile("im Log, die anderen Felder anders",
              neu({{F::call, "DL1AAA"},
                   {F::datum, "01.02.2023"},
                   {F::zeit, "12:34"},
                   {F::ldk, "K02"},
                   {F::standort, "Anderswo"}}),
              S::imlog);
        // imlog takes precedence over ohneldk, so a log QSO without a district is still found.
        zeile("im Log, ohne LDK",
              neu({{F::call, "DL2BBB"},
                   {F::datum, "02.02.2023"},
                   {F::zeit, "13:00"},
                   {F::band, "40 m"},
                   {F::mode, "CW"},
                   {F::ldk, ""}}),
              S::imlog);
        // Time is compared to the minute. At 12:35 this is not DL1AAA's QSO, and K04 then makes it
        // unbekannt.
        zeile("eine Minute später ist ein anderes QSO",
              neu({{F::call, "DL1AAA"},
                   {F::datum, "01.02.2023"},
                   {F::zeit, "12:35"},
                   {F::ldk, "K04"}}),
              S::unbekannt);
        // K01 on 20 m SSB is already worked in the log by DL1AAA, so a different call still gives
        // wiederholung.
        zeile("Wiederholung von Kreis, Band und Mode", neu({{F::ldk, "K01"}}), S::wiederholung);
        zeile("derselbe Kreis auf anderem Band", neu({{F::ldk, "K01"}, {F::band, "40 m"}}), S::neu);
        // The log has K03 only on 40 m CW. This QSO differs in both band and mode, so it is new.
        zeile("derselbe Kreis in anderem Mode", neu({{F::ldk, "K03"}}), S::neu);
        zeile("nicht in der Liste", neu({{F::ldk, "K99"}}), S::unbekannt);
        zeile("nur mit Blank in der Liste", neu({{F::ldk, "K04"}}), S::unbekannt);
        zeile("Zeile ohne Semikolon", neu({{F::ldk, "K06"}}), S::unbekannt);
        // District codes are matched with case counted.
        zeile("klein geschrieben", neu({{F::ldk, "k02"}}), S::unbekannt);
        zeile("ohne LDK", neu({{F::ldk, ""}}), S::ohneldk);
        // An empty location blocks nothing; the QSO is still neu.
        zeile("ohne QTH", neu({{F::standort, ""}}), S::neu);
        zeile("ohne Call", neu({{F::call, ""}}), S::unlesbar, "kein Call angegeben");
        zeile("ohne Datum", neu({{F::datum, ""}}), S::unlesbar, "kein Datum angegeben");
        zeile("Datum mit Strichen", neu({{F::datum, "2023-03-05"}}), S::unlesbar,
              "Datum nicht ok: „2023-03-05“");
        // The date is checked as a real calendar day, not only by its shape.
        zeile("31. Februar", neu({{F::datum, "31.02.2023"}}), S::unlesbar,
              "Datum nicht ok: „31.02.2023“");
        zeile("Buchstaben im Datum", neu({{F::datum, "0x.03.2023"}}), S::unlesbar,
              "Datum nicht ok: „0x.03.2023“");
        // The earliest date accepted is 01.01.2004.
        zeile("vor 2004", neu({{F::datum, "31.12.2003"}}), S::unlesbar,
              "Datum vor 01.01.2004: „31.12.2003“");
        zeile("ohne Zeit", neu({{F::zeit, ""}}), S::unlesbar, "keine Zeit angegeben");
        zeile("25 Uhr", neu({{F::zeit, "25:00"}}), S::unlesbar, "Zeit nicht ok: „25:00“");
        // Only hh:mm is accepted; a seconds part makes the time unreadable.
        zeile("Zeit mit Sekunden", neu({{F::zeit, "08:15:30"}}), S::unlesbar,
              "Zeit nicht ok: „08:15:30“");
        zeile("ohne Band", neu({{F::band, ""}}), S::unlesbar, "kein Band angegeben");
        zeile("ohne Mode", neu({{F::mode, ""}}), S::unlesbar, "kein Mode angegeben");
        // Readability is checked before the log: this QSO matches DL1AAA's call, date and time,
        // but the missing mode makes it unlesbar.
        zeile(
            "unlesbar vor im Log",
            neu({{F::call, "DL1AAA"}, {F::datum, "01.02.2023"}, {F::zeit, "12:34"}, {F::mode, ""}}),
            S::unlesbar, "kein Mode angegeben");
    }
    // Judges a single QSO. It checks that exactly one record comes back with the expected status
    // and reason, that the QSO passes through unchanged, that the counts in anzahl add up to one,
    // and that zahl reports that one under the record's status.
    void status() {
        QFETCH(Felder, qso);
        const QsoListe log = logbuch();
        const Einlesevorschau v = pruefeeinlesen({qso}, log, referenz);
        QCOMPARE(v.saetze.size(), size_t(1));
        QTEST(v.saetze[0].status, "status");
        QTEST(v.saetze[0].grund, "grund");
        QCOMPARE(v.saetze[0].qso, qso);
        int summe = 0;
        for (int n : v.anzahl) summe += n;
        QCOMPARE(summe, 1);
        QCOMPARE(v.zahl(v.saetze[0].status), 1);
    }

    // A QSO that the file holds twice goes in once; what only looks alike
    // is judged on its own.
    void doppelt_data() {
        // Each row gives the QSOs in file order and the status expected for each one.
        QTest::addColumn<QList<Felder>>("qsos");
        QTest::addColumn<Statusliste>("status");
        QTest::newRow("zweimal dasselbe")
            << QList<Felder>{neu(), neu()} << Statusliste{S::neu, S::doppelt};
        // The duplicate check ignores district and location: a K99 QSO at another place but
        // otherwise equal is still doppelt.
        QTest::newRow("anderer Kreis und Ort, sonst gleich")
            << QList<Felder>{neu(), neu({{F::ldk, "K99"}, {F::standort, "X"}})}
            << Statusliste{S::neu, S::doppelt};
        // A first copy without a district still makes the later full copy doppelt.
        QTest::newRow("ohne LDK zuerst, dann mit")
            << QList<Felder>{neu({{F::ldk, ""}}), neu()} << Statusliste{S::ohneldk, S::doppelt};
        // Earlier QSOs of the same file count as worked. The second QSO has another call and time,
        // so it is not doppelt, but K02 on 20 m SSB was just taken by the first, so it is
        // wiederholung.
        QTest::newRow("andere Zeit: eine Wiederholung")
            << QList<Felder>{neu(), neu({{F::zeit, "08:16"}, {F::call, "DL8XYZ"}})}
            << Statusliste{S::neu, S::wiederholung};
        QTest::newRow("anderes Band: beide neu")
            << QList<Felder>{neu(), neu({{F::band, "40 m"}})} << Statusliste{S::neu, S::neu};
        // Every later copy is doppelt, not only the one directly after. The K03 copy counts too,
        // because the district is ignored (see the row above).
        QTest::newRow("dreimal, eines dazwischen")
            << QList<Felder>{neu(), neu({{F::ldk, "K03"}}), neu(), neu()}
            << Statusliste{S::neu, S::doppelt, S::doppelt, S::doppelt};
        // imlog is decided before doppelt, so two copies of a log QSO both stay imlog.
        QTest::newRow("zweimal im Log") << QList<Felder>{neu({{F::call, "DL1AAA"},
                                                              {F::datum, "01.02.2023"},
                                                              {F::zeit, "12:34"}}),
                                                         neu({{F::call, "DL1AAA"},
                                                              {F::datum, "01.02.2023"},
                                                              {F::zeit, "12:34"}})}
                                        << Statusliste{S::imlog, S::imlog};
        QTest::newRow("zweimal unlesbar")
            << QList<Felder>{neu({{F::call, ""}}), neu({{F::call, ""}})}
            << Statusliste{S::unlesbar, S::unlesbar};
        // An unknown district does not count as worked. The second K99 QSO therefore stays
        // unbekannt instead of becoming a repeat.
        QTest::newRow("unbekannter Kreis zählt nicht als gearbeitet")
            << QList<Felder>{neu({{F::ldk, "K99"}}), neu({{F::ldk, "K99"}, {F::call, "DL8XYZ"}})}
            << Statusliste{S::unbekannt, S::unbekannt};
    }
    // Converts the QList to the std::vector that pruefeeinlesen takes, then compares the statuses
    // in file order.
    void doppelt() {
        QFETCH(QList<Felder>, qsos);
        QFETCH(Statusliste, status);
        const QsoListe log = logbuch();
        const Einlesevorschau v =
            pruefeeinlesen(std::vector<Felder>(qsos.begin(), qsos.end()), log, referenz);
        Statusliste ist;
        for (const Einlesesatz& s : v.saetze) ist << s.status;
        QCOMPARE(ist, status);
    }

    // What each choice takes, in the file's order.
    void wahl_data() {
        QTest::addColumn<bool>("neue");
        QTest::addColumn<bool>("wiederholungen");
        QTest::addColumn<bool>("ohnekreis");
        QTest::addColumn<QStringList>("calls");
        // The default choice takes neu and wiederholung: A, B and G.
        QTest::newRow("Vorgabe") << true << true << false << QStringList{"A", "B", "G"};
        QTest::newRow("nur neue") << true << false << false << QStringList{"A", "G"};
        // ohnekreis adds the unknown district C and D, which has no district; unreadable, doubled
        // and logged QSOs are never taken.
        QTest::newRow("alles Zählbare und Unbekannte")
            << true << true << true << QStringList{"A", "B", "C", "D", "G"};
        QTest::newRow("nichts") << false << false << false << QStringList();
    }
    void wahl() {
        QFETCH(bool, neue);
        QFETCH(bool, wiederholungen);
        QFETCH(bool, ohnekreis);
        QFETCH(QStringList, calls);
        const Einlesewahl vorgabe;
        // The default-constructed choice must equal the Vorgabe row.
        QVERIFY(vorgabe.neue && vorgabe.wiederholungen && !vorgabe.ohnekreis);
        const QsoListe log = logbuch();
        // A is neu. B repeats the log's K01 on 20 m SSB. C is unbekannt and D has no district. E,
        // with the short date, is the one unlesbar the count below expects. The second A is
        // doppelt, G is neu on 2 m, and the last QSO is imlog.
        const Einlesevorschau v = pruefeeinlesen(
            {neu({{F::call, "A"}}), neu({{F::call, "B"}, {F::ldk, "K01"}}),
             neu({{F::call, "C"}, {F::ldk, "K99"}}), neu({{F::call, "D"}, {F::ldk, ""}}),
             neu({{F::call, "E"}, {F::datum, "1.2.23"}}), neu({{F::call, "A"}}),
             neu({{F::call, "G"}, {F::band, "2 m"}, {F::ldk, "K03"}}),
             neu({{F::call, "DL1AAA"}, {F::datum, "01.02.2023"}, {F::zeit, "12:34"}})},
            log, referenz);
        // Aggregate order: neue, wiederholungen, ohnekreis.
        const Einlesewahl w{neue, wiederholungen, ohnekreis};
        QStringList genommen;
        for (const Felder& f : v.zunehmen(w)) genommen << f.call;
        QCOMPARE(genommen, calls);
        // zunehmend must count exactly what zunehmen returns.
        QCOMPARE(v.zunehmend(w), calls.size());
        QCOMPARE(v.zahl(S::unlesbar), 1);
        QCOMPARE(v.zahl(S::doppelt), 1);
        QCOMPARE(v.zahl(S::imlog), 1);
    }
};

// Creates a QCoreApplication without a GUI and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestEinlesen)
#include "tst_einlesen.moc"
