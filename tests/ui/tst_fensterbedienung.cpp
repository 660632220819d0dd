/*
 * Drives the main window through `Testfenster` and checks its user interaction. This covers
 * upper-casing in the call and LDK fields for typed and pasted text, drop-down lists that only
 * choose existing items, the tab order, and the fixed window size. It also covers the absence of a
 * default button, Enter, Return and Space on buttons, whole-row selection in the grid, no in-place
 * editing, and which drags resize what. Controls are found by object name through `steuerelement`,
 * and `namevon` turns a focused widget back into its name. Each test slot takes its cases from the
 * matching `_data` slot, and `QSignalSpy` counts button clicks.
 */
#include "ui/fensterteile.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <map>
#include <memory>
#include <vector>

namespace {

// Types a text as a keyboard would, umlauts too, which QTest::keyClicks
// cannot send. Qt's key codes for Latin-1 letters are those of their capitals.
void tippe(QWidget* w, const QString& text) {
    // Example: for 'ö' the key is `toUpper` 'Ö', code 0xD6, which is `Qt::Key_Odiaeresis`, while
    // the event text keeps the lower-case 'ö'; for 'a' the key is `Qt::Key_A` with text "a".
    for (const QChar zeichen : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(zeichen.toUpper().unicode()), QString(zeichen),
                            Qt::NoModifier);
}

}  // namespace

class TestFensterbedienung : public QObject {
    Q_OBJECT
  private slots:
    // Each case: a field with a text and its cursor, then what the user adds
    // there; the field must show the result with the cursor behind the
    // addition.
    void grossbuchstabengetippt_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("nachher");

        // Digits and '/' pass through unchanged; only letters are raised.
        QTest::newRow("ecall leer") << "ecall"
                                    << "" << 0 << "dl1abc"
                                    << "DL1ABC";
        QTest::newRow("ecall gemischt") << "ecall"
                                        << "" << 0 << "Dl/p9a"
                                        << "DL/P9A";
        // With "DL" and the cursor after 'D', typing "x9" inserts "X9" there, giving "DX9L" with
        // the cursor at 3.
        QTest::newRow("ecall mitten hinein") << "ecall"
                                             << "DL" << 1 << "x9"
                                             << "DX9L";
        QTest::newRow("ecall Umlaute") << "ecall"
                                       << "" << 0 << "öäü"
                                       << "ÖÄÜ";
        QTest::newRow("eldk") << "eldk"
                              << "" << 0 << "k01"
                              << "K01";
        QTest::newRow("eldk vorn") << "eldk"
                                   << "01" << 0 << "k"
                                   << "K01";
        // The location and date fields are not upper-cased; what is typed stays as typed.
        QTest::newRow("estandort behaelt") << "estandort"
                                           << "" << 0 << "bad homburg"
                                           << "bad homburg";
        QTest::newRow("edatum behaelt") << "edatum"
                                        << "" << 0 << "heute"
                                        << "heute";
    }
    void grossbuchstabengetippt() {
        QFETCH(QString, feld);
        QFETCH(QString, vorher);
        QFETCH(int, cursor);
        QFETCH(QString, eingabe);
        QFETCH(QString, nachher);
        Testfenster f;
        auto* e = qobject_cast<QLineEdit*>(steuerelement(f, feld));
        QVERIFY(e);
        e->setText(vorher);
        e->setCursorPosition(cursor);
        tippe(e, eingabe);
        QCOMPARE(e->text(), nachher);
        // The cursor must sit right behind the inserted text, e.g. 1 + 2 = 3 for the insertion
        // case.
        QCOMPARE(e->cursorPosition(), cursor + int(eingabe.size()));
    }

    // Reuses the typing rows, so a paste must give exactly the same text and cursor as typing the
    // same characters.
    void grossbuchstabeneingefuegt_data() { grossbuchstabengetippt_data(); }
    void grossbuchstabeneingefuegt() {
        QFETCH(QString, feld);
        QFETCH(QString, vorher);
        QFETCH(int, cursor);
        QFETCH(QString, eingabe);
        QFETCH(QString, nachher);
        Testfenster f;
        auto* e = qobject_cast<QLineEdit*>(steuerelement(f, feld));
        QVERIFY(e);
        e->setText(vorher);
        e->setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(eingabe);
        // Sends the platform's standard paste shortcut, so the clipboard text arrives the way a
        // user's paste would.
        QTest::keySequence(e, QKeySequence::Paste);
        QCOMPARE(e->text(), nachher);
        QCOMPARE(e->cursorPosition(), cursor + int(eingabe.size()));
    }

    // Typing into a list may choose an item, never make a text of its own.
    void nurauswahl_data() {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("eband Zahl") << "eband"
                                    << "80";
        QTest::newRow("eband Unsinn") << "eband"
                                      << "xyz";
        // Rows ending in a carriage return also try to confirm the typed text, which still must
        // not become an entry.
        QTest::newRow("eband mit Enter") << "eband"
                                         << "2 m\r";
        QTest::newRow("emode Kleinbuchstaben") << "emode"
                                               << "ssb";
        QTest::newRow("emode fremd") << "emode"
                                     << "psk31\r";
    }
    void nurauswahl() {
        QFETCH(QString, liste);
        QFETCH(QString, eingabe);
        Testfenster f;
        auto* c = qobject_cast<QComboBox*>(steuerelement(f, liste));
        QVERIFY(c);
        // The list starts with nothing chosen and an empty text.
        QCOMPARE(c->currentIndex(), -1);
        QCOMPARE(c->currentText(), QString());
        // A list that is not editable has no line edit, so there is no place where a free text
        // could be kept.
        QVERIFY(!c->isEditable());
        QVERIFY(!c->lineEdit());
        const int anzahl = c->count();
        QTest::keyClicks(c, eingabe);
        // An unchanged count shows that no typed text was added as a new item.
        QCOMPARE(c->count(), anzahl);
        // Either nothing got chosen and the text is still empty, or the text is exactly that of
        // the chosen item.
        if (c->currentIndex() < 0)
            QCOMPARE(c->currentText(), QString());
        else
            QCOMPARE(c->currentText(), c->itemText(c->currentIndex()));
    }

    void tabfolge_data() {
        QTest::addColumn<bool>("rueckwaerts");
        QTest::newRow("Tab") << false;
        QTest::newRow("Umschalt+Tab") << true;
    }
    void tabfolge() {
        QFETCH(bool, rueckwaerts);
        // The expected focus order through all twelve controls.
        QStringList folge{"ecall", "eldk",  "estandort", "edatum",     "ezeit",      "eband",
                          "emode", "btnb1", "grid",      "btnweitere", "btnaendern", "btnloeschen"};
        // Shift+Tab must walk the same cycle backwards.
        if (rueckwaerts) std::reverse(folge.begin(), folge.end());
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        steuerelement(f, folge.first())->setFocus();
        // `gesehen` starts with the first control and gains one name per key press, so 12 presses
        // give 13 names, the last being the first control again once the cycle closes.
        QStringList gesehen{namevon(f, QApplication::focusWidget())};
        for (qsizetype i = 0; i < folge.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(),
                            rueckwaerts ? Qt::Key_Backtab : Qt::Key_Tab);
            gesehen << namevon(f, QApplication::focusWidget());
        }
        QCOMPARE(gesehen, folge + QStringList{folge.first()});
    }

    // A window manager honours the fixed size when the user drags at the
    // frame; the offscreen platform stands in for it only by what Qt itself
    // enforces, so maximising is checked by the window's flags instead.
    void festegroesse_data() {
        QTest::addColumn<QSize>("versuch");
        QTest::newRow("groesser") << QSize(900, 700);
        QTest::newRow("kleiner") << QSize(300, 200);
        QTest::newRow("nur breiter") << QSize(800, 545);
        QTest::newRow("nur niedriger") << QSize(692, 100);
    }
    void festegroesse() {
        QFETCH(QSize, versuch);
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.resize(versuch);
        QCoreApplication::processEvents();
        // Each attempt, even one that changes only width or only height, leaves the window at
        // 692×545.
        QCOMPARE(f.size(), QSize(692, 545));
        // Equal minimum and maximum on the native window pin its size.
        QCOMPARE(f.windowHandle()->minimumSize(), QSize(692, 545));
        QCOMPARE(f.windowHandle()->maximumSize(), QSize(692, 545));
        // Without the maximise hint the window offers no way to be maximised.
        QVERIFY(!(f.windowHandle()->flags() & Qt::WindowMaximizeButtonHint));
    }

    // Enter and Escape in a field press no button and close nothing.
    void keinvorgabeknopf_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("taste");
        for (const char* feld :
             {"ecall", "eldk", "estandort", "edatum", "ezeit", "eband", "emode", "grid"}) {
            QTest::addRow("%s Return", feld) << feld << int(Qt::Key_Return);
            QTest::addRow("%s Enter", feld) << feld << int(Qt::Key_Enter);
            QTest::addRow("%s Escape", feld) << feld << int(Qt::Key_Escape);
        }
    }
    void keinvorgabeknopf() {
        QFETCH(QString, feld);
        QFETCH(int, taste);
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // One spy per push button, held through `unique_ptr` since a `QSignalSpy` is a `QObject`
        // and cannot be copied into the vector.
        std::vector<std::unique_ptr<QSignalSpy>> spione;
        for (QPushButton* k : f.findChildren<QPushButton*>()) {
            // No button may be the default, so Return in a field has nothing to trigger.
            QVERIFY(!k->isDefault());
            spione.push_back(std::make_unique<QSignalSpy>(k, &QPushButton::clicked));
        }
        // The window holds exactly four push buttons, the same four `tasteaufknopf` names.
        QCOMPARE(spione.size(), size_t(4));
        QWidget* w = steuerelement(f, feld);
        w->setFocus();
        QCOMPARE(namevon(f, QApplication::focusWidget()), feld);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
        // The key in the field clicks no button.
        for (const auto& spion : spione) QCOMPARE(spion->count(), 0);
        // Escape in a field must not close the window either.
        QVERIFY(f.isVisible());
    }

    // Enter on a focused button presses it, as the space bar does. What the
    // press opens, a message or the other-programs window, is closed again.
    void tasteaufknopf_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("taste");
        for (const char* knopf : {"btnb1", "btnweitere", "btnaendern", "btnloeschen"}) {
            QTest::addRow("%s Return", knopf) << knopf << int(Qt::Key_Return);
            QTest::addRow("%s Enter", knopf) << knopf << int(Qt::Key_Enter);
            QTest::addRow("%s Leertaste", knopf) << knopf << int(Qt::Key_Space);
        }
    }
    void tasteaufknopf() {
        QFETCH(QString, knopf);
        QFETCH(int, taste);
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        std::map<QString, std::unique_ptr<QSignalSpy>> spione;
        for (const char* name : {"btnb1", "btnweitere", "btnaendern", "btnloeschen"})
            spione[name] = std::make_unique<QSignalSpy>(
                static_cast<QPushButton*>(steuerelement(f, name)), &QPushButton::clicked);
        // Every 10 ms this closes whatever modal widget is active, so a message or dialog opened
        // by the press, which runs its own event loop, ends and lets `keyClick` return.
        QTimer schliesser;
        connect(&schliesser, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        schliesser.start(10);
        QWidget* k = steuerelement(f, knopf);
        k->setFocus();
        QCOMPARE(QApplication::focusWidget(), k);
        // `Qt::Key_Enter` is the keypad key, so it is sent with the keypad modifier, as a real
        // keypad press would be.
        QTest::keyClick(k, Qt::Key(taste),
                        taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Only the focused button counts one click; every other spy stays at 0.
        for (const auto& [name, spion] : spione) QCOMPARE(spion->count(), name == knopf ? 1 : 0);
    }

    // A click on any cell selects its whole row, and only that row.
    void zeilenwahl_data() {
        QTest::addColumn<QList<QPoint>>("klicks");  // column, model row
        QTest::newRow("erste Zeile") << QList<QPoint>{{0, 0}};
        QTest::newRow("Standort der fuenften") << QList<QPoint>{{3, 4}};
        QTest::newRow("letzte Spalte") << QList<QPoint>{{7, 2}};
        QTest::newRow("zweiter Klick ersetzt") << QList<QPoint>{{1, 1}, {5, 6}};
    }
    void zeilenwahl() {
        QFETCH(QList<QPoint>, klicks);
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTableView* g = f.grid;
        for (const QPoint& zelle : klicks) {
            // The model index takes the row from `y` and the column from `x`.
            const QModelIndex index = g->model()->index(zelle.y(), zelle.x());
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
        }
        const QModelIndexList zeilen = g->selectionModel()->selectedRows();
        QCOMPARE(zeilen.size(), 1);
        // With two clicks the later row replaces the earlier one, so the selection follows the
        // last click.
        QCOMPARE(zeilen.first().row(), klicks.last().y());
        // Eight selected cells are the whole of one row across all eight columns.
        QCOMPARE(g->selectionModel()->selectedIndexes().size(), 8);
        QCOMPARE(g->currentIndex().row(), klicks.last().y());
    }

    void keinbearbeiten_data() {
        QTest::addColumn<QString>("versuch");
        QTest::newRow("Doppelklick") << "doppelklick";
        QTest::newRow("F2") << "f2";
        QTest::newRow("Tippen") << "tippen";
    }
    void keinbearbeiten() {
        QFETCH(QString, versuch);
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTableView* g = f.grid;
        const QModelIndex index = g->model()->index(2, 1);
        const QPoint stelle = g->visualRect(index).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, stelle);
        if (versuch == "doppelklick") QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, stelle);
        if (versuch == "f2") QTest::keyClick(g, Qt::Key_F2);
        if (versuch == "tippen") QTest::keyClicks(g, "DL1ABC");
        // An editor would hold the focus.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
        // No `QLineEdit` child means no cell editor was opened.
        QVERIFY(g->findChildren<QLineEdit*>().isEmpty());
        // Cell (2,1) stays empty, so the typed "DL1ABC" reached no cell.
        QCOMPARE(g->model()->data(index).toString(), QString());
    }

    // Column widths follow a drag at a border in the header, nowhere else;
    // rows keep their height.
    void ziehen_data() {
        QTest::addColumn<bool>("imkopf");
        QTest::addColumn<QPoint>("von");  // at the border after column 0 and row 0
        QTest::addColumn<QPoint>("um");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        // Column 0 is 46 wide and row 0 is 16 high; a header drag from x=46 by +20 gives 66 and by
        // −16 gives 30, while the row height stays 16.
        QTest::newRow("Spalte am Kopf breiter")
            << true << QPoint(46, 8) << QPoint(20, 0) << 66 << 16;
        QTest::newRow("Spalte am Kopf schmaler")
            << true << QPoint(46, 8) << QPoint(-16, 0) << 30 << 16;
        // The same horizontal drag inside the cells, and a vertical drag at the border below row
        // 0, must leave both sizes unchanged.
        QTest::newRow("Spalte in den Zeilen")
            << false << QPoint(46, 40) << QPoint(20, 0) << 46 << 16;
        QTest::newRow("Zeile") << false << QPoint(20, 16) << QPoint(0, 12) << 46 << 16;
    }
    void ziehen() {
        QFETCH(bool, imkopf);
        QFETCH(QPoint, von);
        QFETCH(QPoint, um);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTableView* g = f.grid;
        // The drag starts either in the horizontal header's viewport or in the cell area,
        // depending on the row.
        QWidget* flaeche = imkopf ? g->horizontalHeader()->viewport() : g->viewport();
        QTest::mousePress(flaeche, Qt::LeftButton, {}, von);
        // Four move events in quarter steps, e.g. for (20,0) the offsets 5, 10, 15 and 20, each
        // sent with the left button held so the target sees a drag in progress.
        for (int schritt = 1; schritt <= 4; ++schritt) {
            QMouseEvent zug(QEvent::MouseMove, von + um * schritt / 4,
                            flaeche->mapToGlobal(von + um * schritt / 4), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(flaeche, &zug);
        }
        // The release lands at the end point of the drag.
        QTest::mouseRelease(flaeche, Qt::LeftButton, {}, von + um);
        QCOMPARE(g->columnWidth(0), breite);
        QCOMPARE(g->rowHeight(0), hoehe);
    }
};

QTEST_MAIN(TestFensterbedienung)
#include "tst_fensterbedienung.moc"
