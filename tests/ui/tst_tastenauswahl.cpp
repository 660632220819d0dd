/*
 * Checks that typing in the two combo boxes of a Testfenster, eband and emode, picks items by
 * their leading characters, and that only Alt+Down and F4 open the popup. tippemitpausen turns a
 * string into key clicks and changes the application-wide keyboard input interval to split it into
 * quick runs, pauses and Tab round trips. Each test builds a fresh window, starts it with starte,
 * focuses one list, sends keys, then checks the current text and that the popup is closed. The
 * interval is a global setting, so initTestCase saves it and cleanup restores it after every test
 * function.
 */
#include "bediener.h"

#include <QApplication>
#include <QTest>

using namespace bediener;

namespace {

// Characters typed in a row are quick; a "|" between them is a pause longer
// than the key-repeat interval, a ">" a Tab out of the list and back. The
// interval is made long for the quick characters, so that a slow machine
// does not turn them into pauses, and short across a pause, so that the
// pause need not be long.
constexpr int lang = 60000;

// The interval stays at lang while characters follow one another, so each key continues the
// search. A '|' sets the interval to 1 ms and then waits 20 ms, so the next key arrives after the
// interval has passed. That key sets lang again, so only this one gap counts as a pause.
void tippemitpausen(QComboBox* liste, const QString& folge) {
    QApplication::setKeyboardInputInterval(lang);
    for (const QChar c : folge) {
        if (c == u'>') {
            QTest::keyClick(liste, Qt::Key_Tab);
            // Backtab goes to whichever widget Tab moved the focus to, so the way back does not
            // depend on what follows the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), liste);
            continue;
        }
        if (c == u'|') {
            QApplication::setKeyboardInputInterval(1);
            QTest::qWait(20);
            continue;
        }
        QTest::keyClick(liste, char(c.unicode()));
        QApplication::setKeyboardInputInterval(lang);
    }
}

// Any name other than "eband" yields emode.
QComboBox* liste(Testfenster& f, const QString& name) {
    return name == u"eband" ? f.eband : f.emode;
}

}  // namespace

class TestTastenauswahl : public QObject {
    Q_OBJECT
    int intervall = 0;

  private slots:
    void initTestCase() { intervall = QApplication::keyboardInputInterval(); }
    void cleanup() { QApplication::setKeyboardInputInterval(intervall); }

    // Each item, typed as it reads, from the "-" of a new entry.
    void jedereintragerreichbar_data() {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("eintrag");
        Testfenster f;
        // The rows come from the window's own items, so an added item is tested without editing
        // this function.
        for (QComboBox* c : {f.eband, f.emode}) {
            // Only the name is stored, because this window is destroyed; the test looks up the
            // list again in its own window through ::liste.
            const QString name = c == f.eband ? "eband" : "emode";
            for (int i = 0; i < c->count(); ++i)
                QTest::addRow("%s %s", qPrintable(name), qPrintable(c->itemText(i)))
                    << name << c->itemText(i);
        }
    }
    void jedereintragerreichbar() {
        QFETCH(QString, liste);
        QFETCH(QString, eintrag);
        Testfenster f;
        QVERIFY(starte(f));
        QComboBox* c = ::liste(f, liste);
        c->setFocus();
        // The item text is typed as one quick run, so a '|' or '>' inside an item would be read as
        // a pause or a Tab.
        SCHRITT(tippemitpausen(c, eintrag));
        QCOMPARE(c->currentText(), eintrag);
        QVERIFY(!c->view()->isVisible());
    }

    void tippen_data() {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("nachher");
        const auto band = [](const char* name, const char* folge, const char* nachher,
                             const char* vorher = "-") {
            QTest::newRow(name) << "eband" << vorher << folge << nachher;
        };
        band("2", "2", "20 m");
        // Repeating the first character steps through the items that start with it: 20 m, then 2
        // m, then 23 cm, and the fourth 2 comes back to 20 m.
        band("2 zweimal", "22", "2 m");
        band("2 dreimal", "222", "23 cm");
        band("2 viermal, rundherum", "2222", "20 m");
        band("2 nach Pause", "2|2", "2 m");
        // The blank is a search character, so "2 " matches "2 m" and skips "20 m".
        band("2 und Blank", "2 ", "2 m");
        band("10 schnell", "10", "10 m");
        // After the pause, "0" starts a new search that matches nothing, so the item chosen by "1"
        // stays.
        band("1 Pause 0 beginnt neu", "1|0", "160 m");
        band("1 fuenfmal", "11111", "10 m");
        band("1 Pause 1 Pause 1", "1|1|1", "15 m");
        band("70", "70", "70 cm");
        // Without the Tab round trip, "23" would be one search; after it, "3" alone selects 30 m.
        band("nach dem Verlassen neu", "2>3", "30 m");
        band("passt nicht", "9", "-");
        band("laenger passt nicht", "29", "20 m");
        // The search starts after the current item and wraps: from 10 m, "1" comes round to 160 m.
        band("von 12 m weiter mit 1", "1", "10 m", "12 m");
        band("von 10 m rundherum", "1", "160 m", "10 m");
        band("von 23 cm rundherum", "2", "20 m", "23 cm");
        band("von 160 m laenger", "15", "15 m", "160 m");
        const auto mode = [](const char* name, const char* folge, const char* nachher) {
            QTest::newRow(name) << "emode"
                                << "-" << folge << nachher;
        };
        // Matching ignores case: "s" selects SSB and "rtty" selects RTTY.
        mode("klein", "s", "SSB");
        mode("gross", "F", "FM");
        mode("rtty klein", "rtty", "RTTY");
        mode("c", "c", "CW");
        mode("Strich", "-", "-");
        mode("Blank allein", " ", "-");
    }
    void tippen() {
        QFETCH(QString, liste);
        QFETCH(QString, vorher);
        QFETCH(QString, folge);
        QFETCH(QString, nachher);
        Testfenster f;
        QVERIFY(starte(f));
        QComboBox* c = ::liste(f, liste);
        // The start item is set directly because the result depends on where the search begins.
        c->setCurrentIndex(c->findText(vorher));
        c->setFocus();
        SCHRITT(tippemitpausen(c, folge));
        QCOMPARE(c->currentText(), nachher);
        QVERIFY(!c->view()->isVisible());
    }

    // Only Alt+Down and F4 open the list; the space bar, which Qt
    // takes to open it, is a character to search for.
    void oeffnen_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("offen");
        QTest::newRow("Alt+Unten") << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << true;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("Umschalt+Leertaste")
            << int(Qt::Key_Space) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Auswahltaste") << int(Qt::Key_Select) << int(Qt::NoModifier) << false;
        QTest::newRow("Eingabe") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
        QTest::newRow("Unten") << int(Qt::Key_Down) << int(Qt::NoModifier) << false;
        QTest::newRow("Buchstabe") << int(Qt::Key_S) << int(Qt::NoModifier) << false;
    }
    void oeffnen() {
        QFETCH(int, taste);
        QFETCH(int, mod);
        QFETCH(bool, offen);
        Testfenster f;
        QVERIFY(starte(f));
        for (QComboBox* c : {f.eband, f.emode}) {
            c->setFocus();
            QTest::keyClick(c, Qt::Key(taste), Qt::KeyboardModifiers(mod));
            QCOMPARE(c->view()->isVisible(), offen);
            // Closing the popup means the next list is tested with no popup already open.
            c->hidePopup();
        }
    }
};

QTEST_MAIN(TestTastenauswahl)
#include "tst_tastenauswahl.moc"
