/*
 * Tests how the list of QSOs is chosen: vollliste gives every row newest first, suchliste gives
 * the rows that match Suchkriterien oldest first, and listung picks one of them by the main
 * button's caption. Rows are given as indexes into the log, so the expected lists name which QSOs
 * appear and in what order.
 */
#include "log/listung.h"

#include <QTest>

using Zeilen = std::vector<int>;

namespace {

// A small log whose fields overlap in the ways a search has to tell apart:
// pieces at the start and inside, "2 m" inside "12 m", case.
QsoListe fixture() {
    QsoListe l;
    l.append({"DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"});
    l.append({"DK2BCD", "K02", "Hamburg", "15.03.2022", "09:30", "12 m", "CW"});
    l.append({"AB1XY", "K11", "Hamburg-Altona", "01.02.2024", "12:00", "2 m", "FM"});
    l.append({"DL9XYZ", "F01", "Frankfurt", "31.12.2023", "23:59", "70 cm", "RTTY"});
    return l;
}

// Each call is its own row number, so a failure shows which row sits where.
QsoListe mitcalls(int n) {
    QsoListe l;
    for (int i = 0; i < n; ++i) l.append({QString::number(i), "K01", "", "", "", "20 m", "SSB"});
    return l;
}

}  // namespace

class TestListung : public QObject {
    Q_OBJECT
  private slots:
    void volllisteNeuesteZuerst_data() {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<Zeilen>("zeilen");
        QTest::newRow("leer") << 0 << Zeilen{};
        QTest::newRow("eins") << 1 << Zeilen{0};
        QTest::newRow("drei") << 3 << Zeilen{2, 1, 0};
    }
    void volllisteNeuesteZuerst() {
        QFETCH(int, groesse);
        QFETCH(Zeilen, zeilen);
        QCOMPARE(vollliste(mitcalls(groesse)), zeilen);
    }

    // Longer than the 999 rows of a fixed grid: nothing is cut.
    void volllisteLangesLog() {
        const int n = 1500;
        const Zeilen zeilen = vollliste(mitcalls(n));
        QCOMPARE(int(zeilen.size()), n);
        // Row r of the listing holds QSO n-1-r; for n = 1500 the first row shows QSO 1499 and the
        // last shows QSO 0.
        for (int r = 0; r < n; ++r) QCOMPARE(zeilen[size_t(r)], n - 1 - r);
    }

    void suche_data() {
        // The criteria come in the field order call, district, place, date, time, band, mode, as
        // the row "alle sieben gleich" shows.
        QTest::addColumn<Suchkriterien>("k");
        QTest::addColumn<Zeilen>("treffer");
        QTest::newRow("alles leer: alle, älteste zuerst") << Suchkriterien{} << Zeilen{0, 1, 2, 3};
        // An empty criterion, or "-" for band and mode, matches every QSO.
        QTest::newRow("Listen auf -")
            << Suchkriterien{"", "", "", "", "", "-", "-"} << Zeilen{0, 1, 2, 3};
        // A criterion matches as a piece anywhere in the field, with case: AB finds DL1ABC and
        // AB1XY, while abc finds nothing.
        QTest::newRow("Call-Stück am Anfang und innen")
            << Suchkriterien{"AB", "", "", "", "", "", ""} << Zeilen{0, 2};
        QTest::newRow("Call klein geschrieben")
            << Suchkriterien{"abc", "", "", "", "", "", ""} << Zeilen{};
        QTest::newRow("LDK-Stück") << Suchkriterien{"", "K0", "", "", "", "", ""} << Zeilen{0, 1};
        QTest::newRow("LDK ganz") << Suchkriterien{"", "K01", "", "", "", "", ""} << Zeilen{0};
        QTest::newRow("Datum-Stück")
            << Suchkriterien{"", "", "", "01.02.", "", "", ""} << Zeilen{0, 2};
        QTest::newRow("Jahr") << Suchkriterien{"", "", "", "2023", "", "", ""} << Zeilen{0, 3};
        QTest::newRow("Zeit-Stück") << Suchkriterien{"", "", "", "", "12:", "", ""} << Zeilen{0, 2};
        QTest::newRow("Standort") << Suchkriterien{"", "", "Hamburg", "", "", "", ""}
                                  << Zeilen{1, 2};
        QTest::newRow("Standort großes Stück")
            << Suchkriterien{"", "", "Amb", "", "", "", ""} << Zeilen{};
        // amb lies inside Hamburg and Hamburg-Altona while Amb lies in neither, so the place is
        // matched with case too.
        QTest::newRow("Standort kleines Stück")
            << Suchkriterien{"", "", "amb", "", "", "", ""} << Zeilen{1, 2};
        // "2 m" is a piece of "12 m", so DK2BCD's 12 m is found along with the 2 m of AB1XY.
        QTest::newRow("2 m findet 12 m")
            << Suchkriterien{"", "", "", "", "", "2 m", ""} << Zeilen{1, 2};
        QTest::newRow("20 m") << Suchkriterien{"", "", "", "", "", "20 m", ""} << Zeilen{0};
        QTest::newRow("Mode-Stück") << Suchkriterien{"", "", "", "", "", "", "SS"} << Zeilen{0};
        QTest::newRow("Call und Band")
            << Suchkriterien{"DL", "", "", "", "", "20 m", ""} << Zeilen{0};
        QTest::newRow("Call und Mode ohne Treffer")
            << Suchkriterien{"DL", "", "", "", "", "", "CW"} << Zeilen{};
        QTest::newRow("alle sieben gleich")
            << Suchkriterien{"DL9XYZ", "F01", "Frankfurt", "31.12.2023", "23:59", "70 cm", "RTTY"}
            << Zeilen{3};
        // All given criteria must match; one minute off in the time leaves no hit.
        QTest::newRow("ein Feld daneben")
            << Suchkriterien{"DL9XYZ", "F01", "Frankfurt", "31.12.2023", "23:58", "70 cm", "RTTY"}
            << Zeilen{};
        QTest::newRow("länger als das Feld")
            << Suchkriterien{"DL1ABCD", "", "", "", "", "", ""} << Zeilen{};
    }
    void suche() {
        QFETCH(Suchkriterien, k);
        QFETCH(Zeilen, treffer);
        const QsoListe log = fixture();
        QCOMPARE(suchliste(log, k), treffer);
        // listung with the caption suchen must give exactly what suchliste gives.
        QCOMPARE(listung(log, "suchen", k), treffer);
    }

    // Only the caption "suchen" searches; the criteria of a save, a change
    // or the start-up leave the listing whole.
    void listungNachKnopf_data() {
        QTest::addColumn<QString>("b1");
        QTest::addColumn<Zeilen>("zeilen");
        QTest::newRow("suchen") << "suchen" << Zeilen{1, 2};
        QTest::newRow("Speichern") << "Speichern" << Zeilen{3, 2, 1, 0};
        QTest::newRow("OK") << "OK" << Zeilen{3, 2, 1, 0};
        QTest::newRow("leer") << "" << Zeilen{3, 2, 1, 0};
        // The caption is compared exactly, so Suchen lists everything newest first, as Speichern,
        // OK and the empty caption do.
        QTest::newRow("Suchen groß") << "Suchen" << Zeilen{3, 2, 1, 0};
    }
    void listungNachKnopf() {
        QFETCH(QString, b1);
        QFETCH(Zeilen, zeilen);
        QCOMPARE(listung(fixture(), b1, Suchkriterien{"", "", "Hamburg", "", "", "", ""}), zeilen);
    }
};

QTEST_APPLESS_MAIN(TestListung)
#include "tst_listung.moc"
