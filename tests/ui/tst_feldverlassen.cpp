#include "bediener.h"
#include "check/uhr.h"

#include <QFocusEvent>
#include <QTest>

using namespace bediener;

namespace {

// A QSO whose date and time were stored uncompleted by a change.
const TQSO roh{0, "DL1ABC", "K01", "bad homburg", "1.2.23", "930", "20 m", "SSB"};

// Brings the window into a view: new entry, change of the QSO in row 1, or
// search.
void oeffne(Testfenster& f, const QString& ansicht) {
    if (ansicht == u"aendern") {
        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnaendern));
        QCOMPARE(modustext(f.eingabe().modus), QStringLiteral("aendern"));
    } else if (ansicht == u"suchen") {
        SCHRITT(bediene(f, f.lsuchen));
        QCOMPARE(modustext(f.eingabe().modus), QStringLiteral("suchen"));
    }
}

// Leaves the field the way a user does.
void verlasse(Testfenster& f, const QString& weg) {
    if (weg == u"Tab") taste(Qt::Key_Tab);
    if (weg == u"Umschalt-Tab") taste(Qt::Key_Backtab);
    if (weg == u"Klick ins Call-Feld") klick(f.ecall);
    if (weg == u"Klick ins Grid") klickzeile(f, 3);
}

QString lang(int n) {
    return QString(n, u'a');
}

// The reasons of the focus-out events a field receives, so that a test of a
// focus-out without completion knows the focus-out did happen.
class Fokusbeobachter : public QObject {
  public:
    explicit Fokusbeobachter(QWidget* feld) { feld->installEventFilter(this); }
    QList<Qt::FocusReason> gruende;

  protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::FocusOut)
            gruende << static_cast<QFocusEvent*>(ereignis)->reason();
        return false;
    }
};

}  // namespace

class TestFeldverlassen : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { uhr::setzeheute(QDate(2023, 6, 15)); }
    void cleanupTestCase() { uhr::setzeheute(QDate()); }

    void verlassenVervollstaendigt_data() {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("danach");
        for (const QString ansicht : {"neu", "aendern", "suchen"}) {
            const auto zeile = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", qPrintable(ansicht), name) << ansicht;
            };
            zeile("Datum, Tab") << "edatum"
                                << "1.2.23"
                                << "Tab"
                                << "01.02.2023";
            zeile("Datum, Klick") << "edatum"
                                  << "010298"
                                  << "Klick ins Call-Feld"
                                  << "01.02.1998";
            zeile("Zeit, Tab") << "ezeit"
                               << "1234"
                               << "Tab"
                               << "12:34";
            zeile("Zeit, Grid") << "ezeit"
                                << "9.30"
                                << "Klick ins Grid"
                                << "09:30";
            zeile("Ort, Umschalt-Tab") << "estandort"
                                       << "bad homburg vor der höhe"
                                       << "Umschalt-Tab"
                                       << "Bad Homburg Vor Der Höhe";
            zeile("Ort, Klick") << "estandort"
                                << "garmisch-partenkirchen"
                                << "Klick ins Call-Feld"
                                << "Garmisch-Partenkirchen";
            zeile("fertiges Datum") << "edatum"
                                    << "01.02.2023"
                                    << "Tab"
                                    << "01.02.2023";
            zeile("nicht zu ergänzen") << "ezeit"
                                       << "12"
                                       << "Tab"
                                       << "12";
        }
    }
    void verlassenVervollstaendigt() {
        QFETCH(QString, ansicht);
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(QString, weg);
        QFETCH(QString, danach);
        Testfenster f;
        QVERIFY(starte(f, {roh, roh, roh}));
        SCHRITT(oeffne(f, ansicht));
        QLineEdit* e = textfeld(f, feld);
        SCHRITT(schreibe(e, getippt));
        QCOMPARE(e->text(), getippt);
        const Meldebox m = mitmeldung(f, [&] { verlasse(f, weg); });
        if (QTest::currentTestFailed()) return;
        QVERIFY(!m.gezeigt);
        QVERIFY(QApplication::focusWidget() != e);
        QCOMPARE(e->text(), danach);
    }

    // Leaving the field runs the completion also when nothing was typed:
    // the change view shows a date and a time as they were stored.
    void verlassenOhneEingabe_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("danach");
        QTest::newRow("Datum") << "edatum"
                               << "01.02.2023";
        QTest::newRow("Zeit") << "ezeit"
                              << "09:30";
        QTest::newRow("Ort") << "estandort"
                             << "Bad Homburg";
    }
    void verlassenOhneEingabe() {
        QFETCH(QString, feld);
        QFETCH(QString, danach);
        Testfenster f;
        QVERIFY(starte(f, {roh}));
        SCHRITT(oeffne(f, "aendern"));
        QLineEdit* e = textfeld(f, feld);
        QCOMPARE(e->text(), e == f.edatum ? roh.datum : e == f.ezeit ? roh.zeit : roh.standort);
        SCHRITT(klick(e));
        SCHRITT(taste(Qt::Key_Tab));
        QCOMPARE(e->text(), danach);
    }

    // Enter in the field is no leaving; Qt's editingFinished would come here.
    void enterIstKeinVerlassen() {
        Testfenster f;
        QVERIFY(starte(f));
        SCHRITT(schreibe(f.edatum, "1.2.23"));
        SCHRITT(taste(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), f.edatum);
        QCOMPARE(f.edatum->text(), QStringLiteral("1.2.23"));
        QCOMPARE(f.sitzung().count(), 0);
    }

    // When the whole window loses the focus, the field is not left: the
    // completion waits until the user goes on within the window.
    void fensterwechselIstKeinVerlassen() {
        Testfenster f;
        QVERIFY(starte(f));
        SCHRITT(schreibe(f.edatum, "1.2.23"));
        Fokusbeobachter beobachter(f.edatum);
        QWidget anderes;
        anderes.setGeometry(0, 0, 100, 100);
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        QCOMPARE(beobachter.gruende, QList<Qt::FocusReason>{Qt::ActiveWindowFocusReason});
        QCOMPARE(f.edatum->text(), QStringLiteral("1.2.23"));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.edatum);
        QCOMPARE(f.edatum->text(), QStringLiteral("1.2.23"));
        SCHRITT(taste(Qt::Key_Tab));
        QCOMPARE(f.edatum->text(), QStringLiteral("01.02.2023"));
    }

    // The field's context menu is a popup: the field is not left.
    void kontextmenueIstKeinVerlassen() {
        Testfenster f;
        QVERIFY(starte(f));
        SCHRITT(schreibe(f.ezeit, "1234"));
        Fokusbeobachter beobachter(f.ezeit);
        // What the menu key sends.
        QContextMenuEvent menue(QContextMenuEvent::Keyboard, f.ezeit->rect().center(),
                                f.ezeit->mapToGlobal(f.ezeit->rect().center()));
        QApplication::sendEvent(f.ezeit, &menue);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QCOMPARE(beobachter.gruende, QList<Qt::FocusReason>{Qt::PopupFocusReason});
        QCOMPARE(f.ezeit->text(), QStringLiteral("1234"));
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), f.ezeit);
        QCOMPARE(f.ezeit->text(), QStringLiteral("1234"));
        SCHRITT(taste(Qt::Key_Tab));
        QCOMPARE(f.ezeit->text(), QStringLiteral("12:34"));
    }

    // The search link takes no focus: its action sees the field as typed.
    // Only then does the cursor go to "Call" for the first criterion, and
    // leaving the cleared date field completes nothing into it.
    void suchlinkNimmtKeinenFokus() {
        Testfenster f;
        QVERIFY(starte(f));
        SCHRITT(schreibe(f.edatum, "1.2.23"));
        SCHRITT(bediene(f, f.lsuchen));
        QCOMPARE(modustext(f.eingabe().modus), QStringLiteral("suchen"));
        QCOMPARE(f.eingabe().schnappschuss.datum, QStringLiteral("1.2.23"));
        QCOMPARE(QApplication::focusWidget(), f.ecall);
        QCOMPARE(f.edatum->text(), QString());
    }

    // A button takes the focus before it acts: the snapshot holds the
    // completed text.
    void knopfNimmtFokusZuerst_data() {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Speichern") << "btnb1";
        QTest::newRow("Ändern") << "btnaendern";
        QTest::newRow("Löschen") << "btnloeschen";
    }
    void knopfNimmtFokusZuerst() {
        QFETCH(QString, knopf);
        Testfenster f;
        QVERIFY(starte(f));
        SCHRITT(schreibe(f.ezeit, "1234"));
        const Meldebox m = mitmeldung(f, [&] { klick(steuerelement(f, knopf)); });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(m.gezeigt, knopf == u"btnb1");
        if (knopf == u"btnb1") QCOMPARE(f.eingabe().schnappschuss.zeit, QStringLiteral("12:34"));
        QCOMPARE(f.ezeit->text(), QStringLiteral("12:34"));
    }

    // More than 256 characters: the standard error box, the text as typed.
    void langerOrt_data() {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<bool>("fehler");
        QTest::newRow("256") << 256 << false;
        QTest::newRow("257") << 257 << true;
    }
    void langerOrt() {
        QFETCH(int, laenge);
        QFETCH(bool, fehler);
        Testfenster f;
        QVERIFY(starte(f));
        SCHRITT(schreibe(f.estandort, lang(laenge)));
        const Meldebox m = mitmeldung(f, [&] { taste(Qt::Key_Tab); });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(m.gezeigt, fehler);
        if (fehler) {
            QCOMPARE(m.text, QStringLiteral("Fehler bei Bereichsprüfung."));
            QCOMPARE(f.estandort->text(), lang(laenge));
        } else {
            QCOMPARE(f.estandort->text(), u'A' + lang(laenge - 1));
        }
    }
};

QTEST_MAIN(TestFeldverlassen)
#include "tst_feldverlassen.moc"
