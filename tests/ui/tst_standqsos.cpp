// The QSOs behind a cell of the award window, and the way from one of them
// to its row in the main window's list.

#include "standhelfer.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

using namespace bediener;
using namespace standhelfer;

namespace {

// K01 on two bands and in two modes; its last QSO in the list is its
// oldest, so that an order by place in the list would show it first.
QList<TQSO> fixture() {
    // K01 has four QSOs: three on 20 m (two SSB, one CW) and one on 40 m in CW. K02 is worked only
    // on 80 m. X77 is the code used by the row "nicht in der Liste".
    return {{0, "DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"},
            {0, "DL1ABC", "K01", "Oberursel", "01.02.2023", "12:40", "20 m", "CW"},
            {0, "DK2BCD", "K01", "Bad Homburg", "02.02.2023", "09:00", "40 m", "CW"},
            {0, "DK2BCD", "K02", "Hamburg", "03.02.2023", "10:00", "80 m", "SSB"},
            {0, "PA0XYZ", "X77", "Utrecht", "04.02.2023", "11:00", "20 m", "FT8"},
            {0, "DF3XX", "K01", "Usingen", "20.01.2023", "08:00", "20 m", "SSB"}};
}

// The log behind a grid that must scroll: the fixture, then QSOs of K02.
QList<TQSO> langeslog() {
    QList<TQSO> log = fixture();
    // Eighty more rows with the calls DL0XY to DL79XY, so the main grid holds 86 QSOs and has to
    // scroll.
    for (int i = 0; i < 80; ++i)
        log.append({0, QStringLiteral("DL%1XY").arg(i), "K02", "Hamburg", "05.02.2023", "10:00",
                    "40 m", "SSB"});
    return log;
}

// The model index of a district's row, in the column with that header.
QModelIndex zelleauf(const Tstandfenster& s, const QString& code, const QString& kopf) {
    // The first column whose header text matches is taken. The row is found by the code in column
    // 0.
    const QAbstractItemModel* m = s.tabelle->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() != kopf) continue;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == code) return m->index(r, c);
    }
    // An invalid index means no header or no row matched. Callers verify validity before they use
    // it.
    return {};
}

// The pane's rows: call, date, UTC, band, mode, location joined by "|".
QStringList qsozeilen(const Tstandfenster& s) {
    // Each row is read column by column in model order, so a comparison checks the pane's order as
    // well as its content.
    const QAbstractItemModel* m = s.qsotabelle->model();
    QStringList zeilen;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList zellen;
        for (int c = 0; c < m->columnCount(); ++c) zellen.append(m->index(r, c).data().toString());
        zeilen.append(zellen.join(u'|'));
    }
    return zeilen;
}

// Scrolls first so that visualRect gives a point inside the viewport. A plain click comes before
// the double click, so the cell is current when the double click arrives.
void doppelklick(QTableView* t, const QModelIndex& zelle) {
    t->scrollTo(zelle);
    const QPoint ort = t->visualRect(zelle).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, ort);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, ort);
}

// Focus and current index are set directly, so the Return key acts on this cell without any mouse
// move.
void enter(QTableView* t, const QModelIndex& zelle) {
    t->setFocus();
    t->setCurrentIndex(zelle);
    QTest::keyClick(t, Qt::Key_Return);
}

}  // namespace

// Each test opens the award window, picks a cell there and checks the pane of QSOs behind it and
// the way from one of them back to the main window.
class TestStandqsos : public QObject {
    Q_OBJECT

  private slots:
    // "spalte" is a header of the award grid, "mode" the text of the mode filter, "maus" chooses a
    // double click over Enter, and "titel" is the pane label's text.
    void zelleListetIhreQsos_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("maus");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("qsos");
        // The expected order is newest first by date and time: 02.02. 09:00, then 01.02. 12:40,
        // 01.02. 12:34 and 20.01. 08:00, although DF3XX stands last in the fixture.
        const QString k01_1240 = "DL1ABC|01.02.2023|12:40|20 m|CW|Oberursel";
        const QString k01_1234 = "DL1ABC|01.02.2023|12:34|20 m|SSB|Bad Homburg";
        const QString k01_0902 = "DK2BCD|02.02.2023|09:00|40 m|CW|Bad Homburg";
        const QString k01_2001 = "DF3XX|20.01.2023|08:00|20 m|SSB|Usingen";
        QTest::newRow("ein Band") << "K01"
                                  << "20 m"
                                  << "alle Modes" << false << "K01 auf 20 m: 3 QSOs"
                                  << QStringList{k01_1240, k01_1234, k01_2001};
        // The code column, the name column and the count column each list the district on all
        // bands.
        QTest::newRow("der Code: alle Bänder")
            << "K01"
            << "LDK"
            << "alle Modes" << false << "K01, alle Bänder: 4 QSOs"
            << QStringList{k01_0902, k01_1240, k01_1234, k01_2001};
        QTest::newRow("der Name, mit der Maus")
            << "K01"
            << "Name"
            << "alle Modes" << true << "K01, alle Bänder: 4 QSOs"
            << QStringList{k01_0902, k01_1240, k01_1234, k01_2001};
        QTest::newRow("die Anzahl, mit der Maus")
            << "K01"
            << "Band/Mode"
            << "alle Modes" << true << "K01, alle Bänder: 4 QSOs"
            << QStringList{k01_0902, k01_1240, k01_1234, k01_2001};
        // The 20 m cell with SSB chosen leaves the 12:34 QSO and DF3XX, so the title reads 2 QSOs.
        QTest::newRow("Band und Mode")
            << "K01"
            << "20 m"
            << "SSB" << false << "K01 auf 20 m, SSB: 2 QSOs" << QStringList{k01_1234, k01_2001};
        QTest::newRow("Mode auf allen Bändern")
            << "K01"
            << "LDK"
            << "CW" << true << "K01, alle Bänder, CW: 2 QSOs" << QStringList{k01_0902, k01_1240};
        // K01 has no QSO on 80 m; the pane still opens, with a title of 0 QSOs and no rows.
        QTest::newRow("leere Zelle")
            << "K01"
            << "80 m"
            << "alle Modes" << false << "K01 auf 80 m: 0 QSOs" << QStringList{};
        // A single QSO takes the singular "1 QSO" in the title.
        QTest::newRow("nicht in der Liste")
            << "X77"
            << "20 m"
            << "alle Modes" << false << "X77 auf 20 m: 1 QSO"
            << QStringList{"PA0XYZ|04.02.2023|11:00|20 m|FT8|Utrecht"};
    }
    void zelleListetIhreQsos() {
        QFETCH(QString, code);
        QFETCH(QString, spalte);
        QFETCH(QString, mode);
        QFETCH(bool, maus);
        QFETCH(QString, titel);
        QFETCH(QStringList, qsos);
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        Tstandfenster& s = *standfenster(f);
        QVERIFY(!s.qsobereich->isVisible());
        // If findText finds nothing, it returns -1 and the filter would be left empty; the compare
        // below catches that.
        s.emodefilter->setCurrentIndex(s.emodefilter->findText(mode));
        QCOMPARE(s.emodefilter->currentText(), mode);
        const QModelIndex zelle = zelleauf(s, code, spalte);
        QVERIFY(zelle.isValid());
        if (maus)
            doppelklick(s.tabelle, zelle);
        else
            enter(s.tabelle, zelle);
        QVERIFY(s.qsobereich->isVisible());
        QCOMPARE(s.lqsos->text(), titel);
        QCOMPARE(qsozeilen(s), qsos);
    }

    // The pane follows the log: a save in the main window shows in it.
    void folgtDemLog() {
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        Tstandfenster& s = *standfenster(f);
        // The fixture has K02 only on 80 m, so this cell starts empty.
        enter(s.tabelle, zelleauf(s, "K02", "40 m"));
        QCOMPARE(qsozeilen(s), QStringList{});
        // The award window holds the focus after Enter, and gibein types into the main window, so
        // it must be active first.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        SCHRITT(gibein(f, {"DL5XYZ", "K02", "Hamburg", "05.02.2023", "14:00", "40 m", "SSB"}));
        SCHRITT(bediene(f, f.btnb1));
        // The pane may take an event round to catch up with the save, hence QTRY.
        QTRY_COMPARE(qsozeilen(s), QStringList{"DL5XYZ|05.02.2023|14:00|40 m|SSB|Hamburg"});
        QCOMPARE(s.lqsos->text(), QStringLiteral("K02 auf 40 m: 1 QSO"));
    }

    // A QSO of the pane becomes the main window's current row, in view, in
    // the full listing, also when the grid showed a search result; "Ändern"
    // then takes that QSO.
    void qsoImHauptfenster_data() {
        QTest::addColumn<bool>("aussuche");
        QTest::addColumn<bool>("maus");
        QTest::newRow("aus der ganzen Liste, Doppelklick") << false << true;
        QTest::newRow("aus einer Suche, Doppelklick") << true << true;
        QTest::newRow("aus einer Suche, Enter") << true << false;
    }
    void qsoImHauptfenster() {
        QFETCH(bool, aussuche);
        QFETCH(bool, maus);
        Testfenster f;
        QVERIFY(starte(f, langeslog()));
        // n is 86 with langeslog: 6 fixture QSOs plus 80 appended.
        const int n = f.sitzung().count();
        if (aussuche) {
            SCHRITT(bediene(f, f.lsuchen));
            SCHRITT(schreibe(f.ecall, "DK2BCD"));
            SCHRITT(bediene(f, f.btnb1));
            // The search leaves only DK2BCD's two QSOs, places 3 and 4, in the grid.
            QCOMPARE(zeilen(f, 2), (QStringList{"3|DK2BCD", "4|DK2BCD"}));
        }
        QVERIFY(oeffnemitF2(f));
        Tstandfenster& s = *standfenster(f);
        enter(s.tabelle, zelleauf(s, "K01", "20 m"));
        // In the pane, 12:40 comes first and 12:34 second, so row 1 is the fixture's first QSO.
        const QModelIndex aeltester = s.qsotabelle->model()->index(1, 0);  // 12:34, index 0
        QCOMPARE(aeltester.data().toString(), QStringLiteral("DL1ABC"));
        if (maus)
            doppelklick(s.qsotabelle, aeltester);
        else
            enter(s.qsotabelle, aeltester);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // All n rows are back, so picking from the pane ends the search listing.
        QCOMPARE(zeilen(f).size(), n);
        QCOMPARE(aktuellezeile(f), n);  // the oldest QSO stands last
        // Column 5 holds the time.
        QCOMPARE(zelle(f, n, 5), QStringLiteral("12:34"));
        const QRect ort = f.grid->visualRect(f.grid->currentIndex());
        QVERIFY(f.grid->viewport()->rect().contains(ort));
        // The selection model counts rows from 0, so row n is index n - 1.
        QVERIFY(f.grid->selectionModel()->isRowSelected(n - 1));
        SCHRITT(bediene(f, f.btnaendern));
        QCOMPARE(felder(f), (QStringList{"DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34",
                                         "20 m", "SSB"}));
    }
};

QTEST_MAIN(TestStandqsos)
#include "tst_standqsos.moc"
