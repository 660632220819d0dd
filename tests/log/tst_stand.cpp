/*
 * Checks Stand, the table of worked districts built from a Kreisliste and the entry form's band
 * and mode lists, and the standtexte functions that render it as header, rows, cells, footer and
 * summary lines. Stand takes a whole log through nimm(log), or follows it change by change through
 * nimm(kind, QSO, old QSO), and both ways must give the same table. Rows come from standreihe
 * under a Standsicht that joins a Standfilter (band and mode index, -1 for any) with a
 * missing-only flag and an order. Codes, bands and modes that are not in the lists get rows or
 * columns of their own.
 */
#include "adif/adifdatei.h"
#include "log/fehler.h"
#include "log/standtexte.h"

#include <QTest>

using Log = QList<TQSO>;
using Zahlen = QList<int>;

namespace {

// Short band and mode lists, with the "-" of the entry form in front.
const QStringList baender{"-", "20 m", "40 m"};
const QStringList modes{"-", "CW", "SSB"};
// Each line is code;name, so K01 and K02 are the two listed districts.
const QStringList liste{"K01;Eins", "K02;Zwei"};
const Kreisliste kreisliste(liste);

// The leading 0 is the qsonummer field; every QSO has the same call.
TQSO qso(const QString& ldk, const QString& band, const QString& mode) {
    return {0, "DL1ABC", ldk, "Ort", "01.02.2023", "12:34", band, mode};
}

// Copies each TQSO's fields into a fresh QsoListe through append, which leaves each qsonummer at
// 0.
QsoListe alsliste(const Log& log) {
    QsoListe l;
    for (const TQSO& q : log)
        l.append({q.call, q.ldk, q.standort, q.datum, q.zeit, q.band, q.mode});
    return l;
}

// The table of the whole log.
Stand rechnestand(const QsoListe& log, const Kreisliste& kreise) {
    Stand s(kreise, baender, modes);
    s.nimm(log);
    return s;
}

// The header and every row by code, each as its cells joined by "|".
QStringList zeilenvon(const Stand& s, const Standfilter& f = {}) {
    // The row order is standreihe's under a view built from the filter alone, with the other view
    // settings left at their defaults.
    QStringList t{standkopf(s).join(u'|')};
    for (int z : standreihe(s, Standsicht{f})) t.append(standzellen(s, z, f).join(u'|'));
    return t;
}

Zahlen jeband(const Stand& s, const Standfilter& f = {}) {
    Zahlen n;
    // s.baender() holds the bands that get columns: the form's bands without its "-", then any
    // band found only in the log. For 20 m, 40 m and a logged 4 m this gives three counts.
    for (int b = 0; b < s.baender().size(); ++b) n.append(s.kreiseauf(b, f));
    return n;
}

Zahlen jemode(const Stand& s, const Standfilter& f = {}) {
    Zahlen n;
    for (int m = 0; m < s.modes().size(); ++m) n.append(s.kreisein(m, f));
    return n;
}

QStringList codes(const Stand& s, const Standsicht& sicht) {
    QStringList t;
    for (int z : standreihe(s, sicht)) t.append(s.code(z).toString());
    return t;
}

}  // namespace

class TestStand : public QObject {
    Q_OBJECT
  private slots:
    void tabelle_data() {
        QTest::addColumn<QStringList>("kreise");
        QTest::addColumn<Log>("log");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("summe");
        QTest::addColumn<qint64>("eintraege");
        QTest::addColumn<Zahlen>("jeband");
        QTest::addColumn<Zahlen>("jemode");
        // After LDK and name come one column per band, then the number of bands and the number of
        // band/mode pairs.
        const QString kopf = "LDK|Name|20 m|40 m|Bänder|Band/Mode";
        // K01 in SSB on both bands gives two bands, two pairs and two entries; per mode, CW has 0
        // districts and SSB 1.
        QTest::newRow("ein Kreis auf zwei Bändern")
            << liste << Log{qso("K01", "20 m", "SSB"), qso("K01", "40 m", "SSB")}
            << QStringList{kopf, "K01|Eins|SSB|SSB|2|2", "K02|Zwei|||0|0"}
            << "1 von 2 Kreisen gearbeitet (50,0 %)" << qint64(2) << Zahlen{1, 1} << Zahlen{0, 1};
        // The repeated 20 m SSB QSO adds no entry. The cell lists CW before SSB, the order of the
        // mode list, although SSB was logged first.
        QTest::newRow("ein Kreis in zwei Modes, einer doppelt")
            << liste
            << Log{qso("K01", "20 m", "SSB"), qso("K01", "20 m", "CW"), qso("K01", "20 m", "SSB")}
            << QStringList{kopf, "K01|Eins|CW SSB||1|2", "K02|Zwei|||0|0"}
            << "1 von 2 Kreisen gearbeitet (50,0 %)" << qint64(2) << Zahlen{1, 0} << Zahlen{1, 1};
        // X99 gets a row after the listed districts and counts as an entry. It is left out of the
        // per-band and per-mode counts, which stay with K02 alone: 0 on 20 m, 1 on 40 m, 1 in CW.
        QTest::newRow("Kreis nicht in der Liste")
            << liste << Log{qso("X99", "20 m", "CW"), qso("K02", "40 m", "CW")}
            << QStringList{kopf, "K01|Eins|||0|0", "K02|Zwei||CW|1|1",
                           "X99|(nicht in der Kreisliste)|CW||1|1"}
            << "1 von 2 Kreisen gearbeitet (50,0 %)" << qint64(2) << Zahlen{0, 1} << Zahlen{1, 0};
        QTest::newRow("leeres Log")
            << liste << Log{} << QStringList{kopf, "K01|Eins|||0|0", "K02|Zwei|||0|0"}
            << "0 von 2 Kreisen gearbeitet (0,0 %)" << qint64(0) << Zahlen{0, 0} << Zahlen{0, 0};
        // With no listed districts the total reads 0 of 0 and the percentage 0,0 %.
        QTest::newRow("leere oder fehlende Liste")
            << QStringList{} << Log{qso("K01", "20 m", "CW")}
            << QStringList{kopf, "K01|(nicht in der Kreisliste)|CW||1|1"}
            << "0 von 0 Kreisen gearbeitet (0,0 %)" << qint64(1) << Zahlen{0, 0} << Zahlen{0, 0};
        // As the repeat test: k01 and "K01 " are codes of their own.
        QTest::newRow("Codes in anderer Schreibung")
            << liste << Log{qso("k01", "20 m", "CW"), qso("K01 ", "20 m", "CW")}
            << QStringList{kopf, "K01|Eins|||0|0", "K02|Zwei|||0|0",
                           "K01 |(nicht in der Kreisliste)|CW||1|1",
                           "k01|(nicht in der Kreisliste)|CW||1|1"}
            << "0 von 2 Kreisen gearbeitet (0,0 %)" << qint64(2) << Zahlen{0, 0} << Zahlen{0, 0};
        // The first line of a code counts; lines without a code are none.
        QTest::newRow("Liste mit Doppeln und Zeilen ohne Code")
            << QStringList{"K01;Eins;x;y", "K01;Doppelt", "ohne Semikolon", ";leer", "", "K02"}
            << Log{qso("K01", "40 m", "CW")} << QStringList{kopf, "K01|Eins||CW|1|1"}
            << "1 von 1 Kreis gearbeitet (100,0 %)" << qint64(1) << Zahlen{0, 1} << Zahlen{1, 0};
        // The foreign 4 m becomes a column after the form's bands, and FT8 a mode after CW and
        // SSB. The counts therefore run 20 m, 40 m, 4 m and CW, SSB, FT8.
        QTest::newRow("Band und Mode einer fremden Datei")
            << liste << Log{qso("K01", "4 m", "FT8"), qso("K01", "20 m", "FT8")}
            << QStringList{"LDK|Name|20 m|40 m|4 m|Bänder|Band/Mode", "K01|Eins|FT8||FT8|2|2",
                           "K02|Zwei||||0|0"}
            << "1 von 2 Kreisen gearbeitet (50,0 %)" << qint64(2) << Zahlen{1, 0, 1}
            << Zahlen{0, 0, 1};
        // A QSO without LDK gives no row and no entry.
        QTest::newRow("QSO ohne LDK")
            << liste << Log{qso("", "20 m", "CW")}
            << QStringList{kopf, "K01|Eins|||0|0", "K02|Zwei|||0|0"}
            << "0 von 2 Kreisen gearbeitet (0,0 %)" << qint64(0) << Zahlen{0, 0} << Zahlen{0, 0};
    }
    void tabelle() {
        QFETCH(QStringList, kreise);
        QFETCH(Log, log);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, summe);
        QFETCH(qint64, eintraege);
        QFETCH(Zahlen, jeband);
        QFETCH(Zahlen, jemode);
        const Kreisliste liste(kreise);
        const Stand s = rechnestand(alsliste(log), liste);
        QCOMPARE(zeilenvon(s), zeilen);
        QCOMPARE(summentext(s), summe);
        QCOMPARE(s.eintraege({}), eintraege);
        QCOMPARE(::jeband(s), jeband);
        QCOMPARE(::jemode(s), jemode);
        // From column vorspalten on, the footer holds one count per band, the same numbers as
        // kreiseauf.
        QCOMPARE(standfuss(s, {}).mid(vorspalten, jeband.size()), [&] {
            QStringList t;
            for (int n : jeband) t.append(QString::number(n));
            return t;
        }());
    }

    // What is left outside the table is named in the totals.
    void summenNennenDasAusserhalb() {
        const Stand s = rechnestand(
            alsliste({qso("K01", "20 m", "CW"), qso("X1", "20 m", "CW"), qso("", "20 m", "CW")}),
            kreisliste);
        // K01 is the one listed district worked, X1 the foreign district, and the QSO with an
        // empty LDK the one without. Per mode only K01 counts, so CW shows 1.
        QCOMPARE(summen(s), (QStringList{"1 von 2 Kreisen gearbeitet (50,0 %)",
                                         "2 Einträge LDK/Band/Mode", "Kreise je Mode: CW 1, SSB 0",
                                         "1 Kreis im Log, der nicht in der Kreisliste steht",
                                         "1 QSO ohne LDK"}));
    }

    // Cut, not rounded: 100 % only when every district is worked.
    void prozent_data() {
        QTest::addColumn<int>("gearbeitet");
        QTest::addColumn<int>("kreise");
        QTest::addColumn<QString>("text");
        // 2/3 is 66.66... %, shown as 66,6 and not 66,7.
        QTest::newRow("zwei Drittel") << 2 << 3 << "2 von 3 Kreisen gearbeitet (66,6 %)";
        // 1999/2000 is 99.95 %, which must stay 99,9 so that 100,0 means every district.
        QTest::newRow("einer fehlt von 2000")
            << 1999 << 2000 << "1999 von 2000 Kreisen gearbeitet (99,9 %)";
        QTest::newRow("alle") << 7 << 7 << "7 von 7 Kreisen gearbeitet (100,0 %)";
        // 1/400 is 0.25 %, cut to 0,2.
        QTest::newRow("einer von 400") << 1 << 400 << "1 von 400 Kreisen gearbeitet (0,2 %)";
        QTest::newRow("der einzige") << 1 << 1 << "1 von 1 Kreis gearbeitet (100,0 %)";
    }
    void prozent() {
        QFETCH(int, gearbeitet);
        QFETCH(int, kreise);
        QFETCH(QString, text);
        QStringList zeilen;
        // Codes run from K0 up to one below kreise, with empty names; the first gearbeitet of them
        // are worked on 20 m CW.
        for (int i = 0; i < kreise; ++i) zeilen.append(QString("K%1;").arg(i));
        QsoListe log;
        for (int i = 0; i < gearbeitet; ++i)
            log.append({"DL1ABC", QString("K%1").arg(i), "", "", "", "20 m", "CW"});
        const Kreisliste liste(zeilen);
        QCOMPARE(summentext(rechnestand(log, liste)), text);
    }

    // A district worked only in CW is missing in SSB, and the cells keep
    // only the mode asked for.
    void nurEinMode() {
        const Stand alle =
            rechnestand(alsliste({qso("K01", "20 m", "CW"), qso("K01", "40 m", "SSB"),
                                  qso("K02", "20 m", "CW")}),
                        kreisliste);
        // Band index -1 leaves bands open; modes() has no "-", so SSB has index 1.
        const Standfilter ssb{-1, int(alle.modes().indexOf("SSB"))};
        // K01 keeps only its 40 m SSB cell, and its 20 m CW cell is blank. K02, worked only in CW,
        // counts no band.
        QCOMPARE(zeilenvon(alle, ssb), (QStringList{"LDK|Name|20 m|40 m|Bänder|Band/Mode",
                                                    "K01|Eins||SSB|1|1", "K02|Zwei|||0|0"}));
        QCOMPARE(summentext(alle, ssb), "1 von 2 Kreisen gearbeitet (50,0 %)");
        QCOMPARE(jeband(alle, ssb), (Zahlen{0, 1}));
        QCOMPARE(summentext(alle), "2 von 2 Kreisen gearbeitet (100,0 %)");
    }

    void reihe_data() {
        QTest::addColumn<bool>("nurfehlende");
        QTest::addColumn<bool>("nachanzahl");
        QTest::addColumn<QStringList>("codes");
        // Listed codes sort by code, not by the list's file order, and the foreign X1 follows
        // them.
        QTest::newRow("nach Code, Fremde zuletzt")
            << false << false << QStringList{"A1", "B1", "C1", "D1", "X1"};
        // By pair count, C1 has 3, A1 and D1 have 1 each, and B1 has 0. X1 has 4 pairs but still
        // comes last.
        QTest::newRow("nach Anzahl, Gleichstand nach Code")
            << false << true << QStringList{"C1", "A1", "D1", "B1", "X1"};
        // Only B1 has no QSO; X1 is worked and so is not missing.
        QTest::newRow("nur fehlende") << true << false << QStringList{"B1"};
    }
    void reihe() {
        QFETCH(bool, nurfehlende);
        QFETCH(bool, nachanzahl);
        QFETCH(QStringList, codes);
        // In file order D1, C1, B1, A1; C1 has three pairs, A1 and D1 one.
        const Kreisliste liste(QStringList{"D1;", "C1;", "B1;", "A1;"});
        const Stand s = rechnestand(
            alsliste({qso("X1", "20 m", "CW"), qso("X1", "40 m", "CW"), qso("X1", "40 m", "SSB"),
                      qso("X1", "20 m", "SSB"), qso("D1", "20 m", "CW"), qso("A1", "40 m", "CW"),
                      qso("C1", "20 m", "CW"), qso("C1", "20 m", "SSB"), qso("C1", "40 m", "CW")}),
            liste);
        const Sortierung art = nachanzahl ? Sortierung::nachanzahl : Sortierung::nachcode;
        QCOMPARE(::codes(s, Standsicht{{}, nurfehlende, art}), codes);
    }

    // Under a filter every number counts only what passes it, and says so.
    void summenMitFilter_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("summen");
        // On 40 m there are K01 SSB twice, K02 CW, X1 CW and one CW QSO without LDK. The repeated
        // K01 entry counts once and X1's counts, giving 3 entries; per mode, K01 gives SSB 1 and
        // K02 CW 1.
        QTest::newRow("ein Band") << "40 m"
                                  << ""
                                  << QStringList{
                                         "2 von 2 Kreisen gearbeitet (100,0 %)",
                                         "Nur QSOs auf 40 m gezählt",
                                         "3 Einträge LDK/Band/Mode",
                                         "Kreise je Mode: CW 1, SSB 1",
                                         "1 Kreis im Log, der nicht in der Kreisliste steht",
                                         "1 QSO ohne LDK"};
        QTest::newRow("ein Band in einem Mode")
            << "40 m"
            << "CW"
            << QStringList{"1 von 2 Kreisen gearbeitet (50,0 %)",
                           "Nur QSOs auf 40 m in CW gezählt",
                           "2 Einträge LDK/Band/Mode",
                           "Kreise je Mode: CW 1",
                           "1 Kreis im Log, der nicht in der Kreisliste steht",
                           "1 QSO ohne LDK"};
        // The mode of the filter alone: no count of another mode beside it.
        QTest::newRow("ein Mode") << ""
                                  << "SSB"
                                  << QStringList{"1 von 2 Kreisen gearbeitet (50,0 %)",
                                                 "Nur QSOs in SSB gezählt",
                                                 "1 Eintrag LDK/Band/Mode",
                                                 "Kreise je Mode: SSB 1"};
    }
    void summenMitFilter() {
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(QStringList, summen);
        const Stand s = rechnestand(
            alsliste({qso("K01", "20 m", "CW"), qso("K01", "40 m", "SSB"), qso("K02", "40 m", "CW"),
                      qso("X1", "40 m", "CW"), qso("", "40 m", "CW"), qso("K01", "40 m", "SSB")}),
            kreisliste);
        // indexOf on an empty name gives -1, which leaves that axis unfiltered.
        const Standfilter f{int(s.baender().indexOf(band)), int(s.modes().indexOf(mode))};
        QCOMPARE(::summen(s, f), summen);
    }

    // "Missing on 40 m", "missing on 40 m in CW", and the districts worked on
    // a band first.
    void reiheMitFilter_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("nurfehlende");
        QTest::addColumn<int>("sortierung");
        QTest::addColumn<QStringList>("codes");
        // A1, C1 and X1 have 40 m, so B1 and D1 remain.
        QTest::newRow("fehlend auf 40 m")
            << "40 m"
            << "" << true << int(Sortierung::nachcode) << QStringList{"B1", "D1"};
        // Only X1 has 40 m SSB, so every listed district is missing.
        QTest::newRow("fehlend auf 40 m in SSB")
            << "40 m"
            << "SSB" << true << int(Sortierung::nachcode) << QStringList{"A1", "B1", "C1", "D1"};
        // D1 and C1 have 20 m CW. X1, foreign but without 20 m CW, is listed as missing along with
        // A1 and B1.
        QTest::newRow("fehlend auf 20 m in CW")
            << "20 m"
            << "CW" << true << int(Sortierung::nachcode) << QStringList{"A1", "B1", "X1"};
        // Districts worked on band 1 (40 m) come first by code, then the rest by code, with X1
        // last although it has 40 m.
        QTest::newRow("auf 40 m gearbeitet zuerst") << ""
                                                    << "" << false << int(Sortierung::nachband)
                                                    << QStringList{"A1", "C1", "B1", "D1", "X1"};
        // By number of bands: C1 has 2, A1 and D1 have 1, B1 has 0, and X1 comes last.
        QTest::newRow("nach Bändern") << ""
                                      << "" << false << int(Sortierung::nachbaendern)
                                      << QStringList{"C1", "A1", "D1", "B1", "X1"};
    }
    void reiheMitFilter() {
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(bool, nurfehlende);
        QFETCH(int, sortierung);
        QFETCH(QStringList, codes);
        const Kreisliste liste(QStringList{"D1;", "C1;", "B1;", "A1;"});
        const Stand s = rechnestand(
            alsliste({qso("X1", "40 m", "SSB"), qso("D1", "20 m", "CW"), qso("A1", "40 m", "CW"),
                      qso("C1", "20 m", "CW"), qso("C1", "40 m", "CW")}),
            liste);
        Standsicht sicht{{int(s.baender().indexOf(band)), int(s.modes().indexOf(mode))},
                         nurfehlende,
                         Sortierung(sortierung)};
        // sortierband names the band to order by; 1 is 40 m.
        if (sicht.sortierung == Sortierung::nachband) sicht.sortierband = 1;
        QCOMPARE(::codes(s, sicht), codes);
    }

    // The table that follows the log change by change is the table of the
    // log as it ends, under every filter and in every order; a QSO that
    // is overwritten or removed takes its entry only with the last QSO
    // behind it.
    void folgtJederAenderung_data() {
        // A step is "+|ldk|band|mode", "=|index|ldk|band|mode" or "-|index".
        QTest::addColumn<QStringList>("schritte");
        QTest::newRow("neu, doppelt, einer weg")
            << QStringList{"+|K01|20 m|CW", "+|K01|20 m|CW", "+|K02|40 m|SSB", "-|0"};
        QTest::newRow("der letzte eines Eintrags weg")
            << QStringList{"+|K01|20 m|CW", "+|K01|40 m|CW", "-|1", "-|0", "+|K02|20 m|SSB"};
        QTest::newRow("überschrieben auf anderen Kreis")
            << QStringList{"+|K01|20 m|CW", "+|K02|20 m|CW", "=|0|K02|20 m|SSB", "=|1|K01|40 m|CW"};
        QTest::newRow("fremder Kreis kommt und geht")
            << QStringList{"+|X9|20 m|CW", "+|K01|4 m|FT8", "-|0", "+|X9|4 m|FT8", "=|1|X8|4 m|CW"};
        QTest::newRow("ohne LDK") << QStringList{"+||20 m|CW", "+|K01|20 m|CW", "=|0|K02|20 m|CW",
                                                 "+||40 m|SSB", "-|2"};
        QTest::newRow("überschrieben mit sich selbst")
            << QStringList{"+|K01|20 m|CW", "=|0|K01|20 m|CW", "+|K01|20 m|SSB", "=|1|K01|20 m|CW"};
    }
    void folgtJederAenderung() {
        QFETCH(QStringList, schritte);
        QsoListe log;
        Stand s(kreisliste, baender, modes);
        for (const QString& schritt : schritte) {
            const QStringList t = schritt.split(u'|');
            // Builds Felder from the LDK, band and mode that start at part i.
            const auto felder = [&](int i) {
                return Felder{"DL1ABC", t[i], "", "", "", t[i + 1], t[i + 2]};
            };
            if (t[0] == u"+") {
                log.append(felder(1));
                s.nimm(Aenderung::neu, log.read(log.count() - 1));
            } else if (t[0] == u"=") {
                // The old QSO is copied before overwrite replaces it, so nimm gets both the old
                // and the new QSO.
                const TQSO alt = log.read(t[1].toInt());
                log.overwrite(t[1].toInt(), felder(2));
                s.nimm(Aenderung::geaendert, log.read(t[1].toInt()), &alt);
            } else {
                // Read before removal, since afterwards the index holds the next QSO or nothing.
                const TQSO weg = log.read(t[1].toInt());
                log.remove(t[1].toInt());
                s.nimm(Aenderung::geloescht, weg);
            }
        }
        const Stand ganz = rechnestand(log, kreisliste);
        // Bands first met in the log must be added in the same order both ways.
        QCOMPARE(s.baender(), ganz.baender());
        // The filters are: none, 20 m, SSB, and 40 m in CW.
        for (const Standfilter& f :
             {Standfilter{}, Standfilter{0, -1}, Standfilter{-1, 1}, Standfilter{1, 0}}) {
            QCOMPARE(zeilenvon(s, f), zeilenvon(ganz, f));
            QCOMPARE(summen(s, f), summen(ganz, f));
            QCOMPARE(standfuss(s, f), standfuss(ganz, f));
            for (Sortierung art : {Sortierung::nachanzahl, Sortierung::nachbaendern})
                for (bool fehlende : {false, true})
                    QCOMPARE(codes(s, {f, fehlende, art}), codes(ganz, {f, fehlende, art}));
        }
    }

    // A change that the table never saw is a fault of the caller: the
    // range error, not a count below zero.
    void fremdeAenderung() {
        Stand s(kreisliste, baender, modes);
        // The table knows only K01 on 20 m CW.
        s.nimm(Aenderung::neu, qso("K01", "20 m", "CW"));
        // K01 on 40 m CW was never added, so removing it throws.
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler,
                                 s.nimm(Aenderung::geloescht, qso("K01", "40 m", "CW")));
        // X7 was never seen at all.
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler,
                                 s.nimm(Aenderung::geloescht, qso("X7", "20 m", "CW")));
        // Nor was any QSO without LDK.
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler,
                                 s.nimm(Aenderung::geloescht, qso("", "20 m", "CW")));
        // After the three refusals the table still counts K01 as worked.
        QCOMPARE(summentext(s), "1 von 2 Kreisen gearbeitet (50,0 %)");
    }

    // More modes than one word of bits holds, as a hostile file may bring.
    void vieleModes() {
        QsoListe log;
        // Modes M0 to M69, none of them in the mode list, all with K01 on 20 m.
        for (int m = 0; m < 70; ++m)
            log.append({"DL1ABC", "K01", "", "", "", "20 m", QString("M%1").arg(m)});
        const Stand s = rechnestand(log, kreisliste);
        QCOMPARE(s.paare(0, {}), 70);
        QCOMPARE(s.baenderzahl(0, {}), 1);
        QStringList erwartet;
        for (int m = 0; m < 70; ++m) erwartet.append(QString("M%1").arg(m));
        // The cell names all 70 modes in the order they were logged, not sorted as text, where M10
        // would come before M2.
        QCOMPARE(s.zelltext(0, 0, {}), erwartet.join(u' '));
        // M69, the last mode, still counts one district.
        QCOMPARE(s.kreisein(int(s.modes().indexOf("M69")), {}), 1);
    }

    // A read shares one text among the QSOs of the same value; the table of
    // such a log is that of the same QSOs typed one by one.
    void gelesenWieGetippt() {
        QByteArray adif;
        Log log;
        // K77 is not in the list, so both tables also get a foreign row.
        const char* codes[] = {"K01", "K02", "K77", "K01", "K02", "K77", "K01"};
        const char* baenderadif[] = {"20m", "40m", "20m", "40m", "20m", "20m", "20m"};
        const char* modesadif[] = {"CW", "SSB", "CW", "CW", "CW", "SSB", "SSB"};
        for (int i = 0; i < 7; ++i) {
            // Builds one ADIF record per QSO, e.g. <CALL:6>DL1ABC <LDK:3>K01 <BAND:3>20m
            // <MODE:2>CW <EOR>. The MODE length comes from qstrlen because CW and SSB differ.
            adif += QByteArray("<CALL:6>DL1ABC <LDK:3>") + codes[i] + " <BAND:3>" + baenderadif[i] +
                    " <MODE:" + QByteArray::number(qstrlen(modesadif[i])) + ">" + modesadif[i] +
                    " <EOR>\r\n";
            // The typed QSO spells the band with a space, so "20m" becomes "20 m". The rows match
            // only if reading maps ADIF bands to the form's spelling.
            log.append(qso(codes[i], QString(baenderadif[i]).insert(2, ' '), modesadif[i]));
        }
        QsoListe gelesen;
        ladeqsos(gelesen, adif);
        QCOMPARE(gelesen.count(), 7);
        QCOMPARE(zeilenvon(rechnestand(gelesen, kreisliste)),
                 zeilenvon(rechnestand(alsliste(log), kreisliste)));
    }
};

QTEST_APPLESS_MAIN(TestStand)
#include "tst_stand.moc"
