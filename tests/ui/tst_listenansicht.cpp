/*
 * Drives the main window's QSO grid through Testfenster and the bediener helpers: each case builds
 * a fresh window, starts it with a given log and reads the grid back through zeilen, zelle and
 * aktuellezeile. The full listing shows the newest QSO first, with the oldest numbered 1. A search
 * listing shows its hits oldest first and puts the form back to a new entry. Grid rows as clicked
 * and read here count from 1, while the model's rows and qsonummer count from 0.
 */
#include "bediener.h"
#include "check/uhr.h"

#include <QScrollBar>
#include <QTest>

using namespace bediener;

namespace {

// Pieces that overlap: "AB" at the start and inside a call sign, "2 m"
// inside "12 m", "amb" inside "Hamburg".
QList<TQSO> fixture() {
    // Every QSO carries 0 in its first field, yet the grid numbers them 1 to 4, so the shown
    // number follows the position in this list, not that field.
    return {{0, "DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"},
            {0, "DK2BCD", "K02", "Hamburg", "15.03.2022", "09:30", "12 m", "CW"},
            {0, "AB1XY", "K11", "Hamburg-Altona", "01.02.2024", "12:00", "2 m", "FM"},
            {0, "DL9XYZ", "F01", "Frankfurt", "31.12.2023", "23:59", "70 cm", "RTTY"}};
}

// The n QSOs differ only in the call, C0 for the first up to C(n-1) for the last, so a row's call
// tells which position of the log it shows.
QList<TQSO> langeslog(int n) {
    QList<TQSO> log;
    log.reserve(n);
    for (int i = 0; i < n; ++i)
        log << TQSO{0, QString("C%1").arg(i), "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"};
    return log;
}

}  // namespace

class TestListenansicht : public QObject {
    Q_OBJECT
  private slots:
    // Every case runs on the same fixed day, set before the first case and reset to a null date
    // after the last.
    void initTestCase() { uhr::setzeheute(QDate(2023, 6, 15)); }
    void cleanupTestCase() { uhr::setzeheute(QDate()); }

    // zeilen(f, 2) joins only number and call; the oldest QSO, numbered 1, lands in the fourth row
    // with all eight columns.
    void volleListeNeuesteZuerst() {
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        QCOMPARE(zeilen(f, 2), (QStringList{"4|DL9XYZ", "3|AB1XY", "2|DK2BCD", "1|DL1ABC"}));
        QCOMPARE(zeilen(f).value(3),
                 QStringLiteral("1|DL1ABC|K01|Bad Homburg|01.02.2023|12:34|20 m|SSB"));
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( 4 QSO )"));
    }

    // Criteria typed into the fields pass through the same conversions and
    // exit handlers as an entry: call signs in capitals, dates completed,
    // place names capitalised.
    void suche_data() {
        // Eingabe takes call, LDK, place, date, time, band and mode in that order; band and mode
        // hold "-" when left unset, as the form shows after every search.
        QTest::addColumn<bediener::Eingabe>("kriterien");
        QTest::addColumn<QStringList>("treffer");
        QTest::newRow("alles leer: alle, älteste zuerst")
            << Eingabe{"", "", "", "", "", "-", "-"}
            << QStringList{"1|DL1ABC", "2|DK2BCD", "3|AB1XY", "4|DL9XYZ"};
        QTest::newRow("zwei Buchstaben des Calls")
            << Eingabe{"ab", "", "", "", "", "-", "-"} << QStringList{"1|DL1ABC", "3|AB1XY"};
        QTest::newRow("2 m findet 12 m")
            << Eingabe{"", "", "", "", "", "2 m", "-"} << QStringList{"2|DK2BCD", "3|AB1XY"};
        // The place is capitalised to "Amb" before matching, and no place holds that piece, so
        // this finds nothing while "hamburg" finds "Hamburg" and "Hamburg-Altona".
        QTest::newRow("amb findet nichts")
            << Eingabe{"", "", "amb", "", "", "-", "-"} << QStringList{};
        QTest::newRow("Ortsname") << Eingabe{"", "", "hamburg", "", "", "-", "-"}
                                  << QStringList{"2|DK2BCD", "3|AB1XY"};
        // "1.2.23" is completed to 01.02.2023, so AB1XY, logged on 01.02.2024, stays out.
        QTest::newRow("kurzes Datum")
            << Eingabe{"", "", "", "1.2.23", "", "-", "-"} << QStringList{"1|DL1ABC"};
        // Criteria combine: the time "12" also fits DL1ABC at 12:34, but only AB1XY was worked in
        // FM.
        QTest::newRow("Zeit und Mode")
            << Eingabe{"", "", "", "", "12", "-", "FM"} << QStringList{"3|AB1XY"};
        QTest::newRow("kein Treffer") << Eingabe{"xyz1", "", "", "", "", "-", "-"} << QStringList{};
    }
    void suche() {
        QFETCH(bediener::Eingabe, kriterien);
        QFETCH(QStringList, treffer);
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        SCHRITT(bediene(f, f.lsuchen));
        QCOMPARE(f.pcaptionoben->text(), QStringLiteral("QSO suchen"));
        SCHRITT(gibein(f, kriterien));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(zeilen(f, 2), treffer);
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( %1 QSO )").arg(treffer.size()));
        // The search empties the form again, while its hits remain in the grid.
        QCOMPARE(felder(f), (QStringList{"", "", "", "", "", "-", "-"}));
        QCOMPARE(f.pcaptionoben->text(), QStringLiteral("Neueintrag eines QSOs"));
    }

    // The search result's rows lead Ändern and Löschen to the QSOs shown.
    void sucheMitAendernUndLoeschen() {
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        SCHRITT(bediene(f, f.lsuchen));
        SCHRITT(schreibe(f.ecall, "ab"));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(zeilen(f, 2), (QStringList{"1|DL1ABC", "3|AB1XY"}));
        // Row 2 of the hits holds AB1XY; its qsonummer is 2 because it is the third QSO of the
        // fixture, counted from 0, though the grid shows it as number 3.
        klickzeile(f, 2);
        SCHRITT(bediene(f, f.btnaendern));
        QCOMPARE(f.ecall->text(), QStringLiteral("AB1XY"));
        QCOMPARE(f.eingabe().qsonummer, 2);
        SCHRITT(bediene(f, f.lsuchen));
        SCHRITT(schreibe(f.ecall, "ab"));
        SCHRITT(bediene(f, f.btnb1));
        // Deleting DL1ABC from row 1 renumbers the remaining QSOs from 1, and the grid goes back
        // to the full listing, newest first.
        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnloeschen));
        QCOMPARE(zeilen(f, 2), (QStringList{"3|DL9XYZ", "2|AB1XY", "1|DK2BCD"}));
    }

    // Beyond the 999 rows of a fixed grid the grid grows with the listing;
    // below a short listing it keeps 999 empty rows.
    void langeListe_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("zeilenzahl");
        // A short log leaves the grid at 999 rows; from 1000 QSOs on it has one row per QSO and no
        // spare row.
        QTest::newRow("3") << 3 << 999;
        QTest::newRow("999") << 999 << 999;
        QTest::newRow("1000") << 1000 << 1000;
        QTest::newRow("1500") << 1500 << 1500;
    }
    void langeListe() {
        QFETCH(int, n);
        QFETCH(int, zeilenzahl);
        Testfenster f;
        QVERIFY(starte(f, langeslog(n)));
        QCOMPARE(f.grid->model()->rowCount(), zeilenzahl);
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( %1 QSO )").arg(n));
        // Row r shows number n + 1 - r and call C(n - r): for n = 3, row 1 holds 3 and C2, and row
        // 3 holds 1 and C0.
        for (int r = 1; r <= n; ++r) {
            QCOMPARE(zelle(f, r, 0), QString::number(n + 1 - r));
            QCOMPARE(zelle(f, r, 1), QString("C%1").arg(n - r));
        }
        // For n = 3 rows 4 to 999 are checked empty; from n = 1000 on this loop does not run.
        for (int r = n + 1; r <= zeilenzahl; ++r) QCOMPARE(zelle(f, r, 0), QString());
        // The last listed row leads to the oldest QSO.
        klickzeile(f, n);
        SCHRITT(bediene(f, f.btnaendern));
        QCOMPARE(f.eingabe().qsonummer, 0);
        QCOMPARE(f.ecall->text(), QStringLiteral("C0"));
    }

    // An empty search lists all 1500 QSOs oldest first, so row r carries number r, and the grid
    // grows to 1500 rows as the full listing does.
    void langeSucheAeltesteZuerst() {
        Testfenster f;
        QVERIFY(starte(f, langeslog(1500)));
        SCHRITT(bediene(f, f.lsuchen));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( 1500 QSO )"));
        QCOMPARE(f.grid->model()->rowCount(), 1500);
        for (int r = 1; r <= 1500; ++r) QCOMPARE(zelle(f, r, 0), QString::number(r));
    }

    // The current row keeps its number across rebuilds, as the rows of a
    // string grid do; below a shorter grid it is the last row, which shows
    // no QSO.
    void aktuelleZeileBleibt_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<int>("danach");
        QTest::newRow("Speichern") << 5 << 3 << "speichern" << 3;
        QTest::newRow("Ändern") << 5 << 2 << "aendern" << 2;
        QTest::newRow("Löschen") << 5 << 4 << "loeschen" << 4;
        QTest::newRow("unter der Liste") << 5 << 20 << "speichern" << 20;
        // "c14" among C0 to C1499 finds C14, C140 to C149 and C1400 to C1499, 111 QSOs, so the
        // grid shrinks to 999 rows and row 1200 becomes row 999.
        QTest::newRow("Suche kürzer als die Zeile") << 1500 << 1200 << "suchen" << 999;
        // Deleting one of 1000 QSOs leaves 999 and a grid of 999 rows, in which row 1000 no longer
        // exists.
        QTest::newRow("Löschen in der letzten Zeile") << 1000 << 1000 << "loeschen" << 999;
    }
    void aktuelleZeileBleibt() {
        QFETCH(int, n);
        QFETCH(int, zeile);
        QFETCH(QString, aktion);
        QFETCH(int, danach);
        Testfenster f;
        QVERIFY(starte(f, langeslog(n)));
        klickzeile(f, zeile);
        QCOMPARE(aktuellezeile(f), zeile);
        if (aktion == u"speichern") {
            SCHRITT(gibein(f, {"dl1abc", "k02", "bad homburg", "1.2.23", "1234", "20 m", "SSB"}));
            SCHRITT(bediene(f, f.btnb1));
            QCOMPARE(f.sitzung().count(), n + 1);
        } else if (aktion == u"aendern") {
            SCHRITT(bediene(f, f.btnaendern));
        } else if (aktion == u"loeschen") {
            SCHRITT(bediene(f, f.btnloeschen));
            QCOMPARE(f.sitzung().count(), n - 1);
        } else {
            SCHRITT(bediene(f, f.lsuchen));
            SCHRITT(schreibe(f.ecall, "c14"));
            SCHRITT(bediene(f, f.btnb1));
            QCOMPARE(f.grid->model()->rowCount(), 999);
        }
        // Rows counted from 1 here are model row danach - 1, and exactly one row stays selected.
        QCOMPARE(aktuellezeile(f), danach);
        QCOMPARE(f.grid->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(f.grid->selectionModel()->selectedRows().value(0).row(), danach - 1);
    }

    // The rows are rewritten where they stand: a rebuild leaves the view
    // where the user scrolled it, also when the current row lies out of
    // sight, so that a new QSO in row 1 is seen at the top.
    void bildlaufbleibt_data() {
        QTest::addColumn<int>("zeile");  // the current row, clicked
        QTest::addColumn<int>("oben");   // the top row scrolled to afterwards
        QTest::addColumn<QString>("aktion");
        QTest::newRow("Speichern, oben") << 60 << 1 << "speichern";
        QTest::newRow("Speichern, in der Mitte") << 1 << 40 << "speichern";
        QTest::newRow("Ändern mit OK") << 60 << 1 << "aendern";
        QTest::newRow("Löschen") << 60 << 20 << "loeschen";
        QTest::newRow("Suche") << 60 << 1 << "suchen";
        QTest::newRow("lange Suche") << 1100 << 1 << "suchen";
    }
    void bildlaufbleibt() {
        QFETCH(int, zeile);
        QFETCH(int, oben);
        QFETCH(QString, aktion);
        Testfenster f;
        // Only the long search needs more than 999 QSOs, so that row 1100 shows a QSO in the
        // search listing; the other cases use 100.
        QVERIFY(starte(f, langeslog(zeile > 999 ? 1200 : 100)));
        if (aktion == u"suchen") {
            // A search listing longer than the grid, or as long, oldest first.
            SCHRITT(bediene(f, f.lsuchen));
            SCHRITT(bediene(f, f.btnb1));
        }
        klickzeile(f, zeile);
        QScrollBar* leiste = f.grid->verticalScrollBar();
        // Scrolling moves one row per step, so value oben - 1 puts grid row oben at the top, which
        // the index at the viewport's top-left corner confirms.
        leiste->setValue(oben - 1);
        const QModelIndex erste = f.grid->model()->index(oben - 1, 0);
        QCOMPARE(f.grid->indexAt(QPoint(1, 1)), erste);
        if (aktion == u"speichern") {
            SCHRITT(gibein(f, {"dl1neu", "k02", "ort", "1.2.23", "1234", "20 m", "SSB"}));
            SCHRITT(bediene(f, f.btnb1));
            // The new QSO is the newest and so goes to row 1, its call in capitals, out of sight
            // when the view was scrolled down.
            QCOMPARE(zelle(f, 1, 1), QStringLiteral("DL1NEU"));
        } else if (aktion == u"aendern") {
            SCHRITT(bediene(f, f.btnaendern));
            SCHRITT(schreibe(f.ecall, "dl1neu"));
            SCHRITT(bediene(f, f.btnb1));
        } else if (aktion == u"loeschen") {
            SCHRITT(bediene(f, f.btnloeschen));
        } else {
            SCHRITT(bediene(f, f.lsuchen));
            SCHRITT(bediene(f, f.btnb1));
        }
        // Lets queued view updates run before the position is read, so a scroll made after the
        // rebuild would show in the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(leiste->value(), oben - 1);
        QCOMPARE(f.grid->indexAt(QPoint(1, 1)), erste);
        QCOMPARE(aktuellezeile(f), zeile);
    }
};

// Creates the application object the test window's widgets need and runs every private slot above
// in order.
QTEST_MAIN(TestListenansicht)
#include "tst_listenansicht.moc"
