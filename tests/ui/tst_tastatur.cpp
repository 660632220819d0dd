#include "bediener.h"
#include "check/uhr.h"
#include "fensterteile.h"

#include <QTest>

using namespace bediener;

namespace {

// One QSO with the keys alone, starting in "Call": each field typed and
// left with Tab, the lists by typing, "Speichern" pressed with Enter.
void tippeqso(Testfenster& f, const Eingabe& e) {
    for (const QString& text : {e.call, e.ldk, e.standort, e.datum, e.zeit, e.band, e.mode}) {
        SCHRITT(tippe(text));
        SCHRITT(taste(Qt::Key_Tab));
    }
    QCOMPARE(QApplication::focusWidget(), f.btnb1);
    taste(Qt::Key_Return);
}

QList<TQSO> dreiqsos() {
    return {{0, "DL1AAA", "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"},
            {0, "DL2BBB", "K02", "Ort", "01.02.2023", "12:34", "40 m", "CW"},
            {0, "DL3CCC", "K03", "Ort", "01.02.2023", "12:34", "2 m", "FM"}};
}

}  // namespace

class TestTastatur : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { uhr::setzeheute(QDate(2023, 6, 15)); }
    void cleanupTestCase() { uhr::setzeheute(QDate()); }

    // QSO after QSO without the mouse: after each save the cursor is back
    // in "Call" for the next one; a refused save puts it into the field at
    // fault, and the typed texts stay.
    void qsosnurmittasten() {
        Testfenster f;
        QVERIFY(starte(f));
        f.ecall->setFocus();
        SCHRITT(tippeqso(f, {"dl1abc", "k01", "bad homburg", "1.2.23", "1234", "20", "s"}));
        QCOMPARE(QApplication::focusWidget(), f.ecall);
        SCHRITT(tippeqso(f, {"dk2bcd", "k02", "hamburg", "1.02.2023", "930", "22", "f"}));
        QCOMPARE(QApplication::focusWidget(), f.ecall);
        QCOMPARE(zeilen(f), (QStringList{"2|DK2BCD|K02|Hamburg|01.02.2023|09:30|2 m|FM",
                                         "1|DL1ABC|K01|Bad Homburg|01.02.2023|12:34|20 m|SSB"}));
        QCOMPARE(felder(f), (QStringList{"", "", "", "", "", "-", "-"}));

        // The same district, band and mode again.
        const Meldebox m = mitmeldung(f, [&] {
            tippeqso(f, {"df3cd", "k01", "usingen", "2.2.23", "1000", "20", "s"});
        });
        if (QTest::currentTestFailed()) return;
        QVERIFY(m.gezeigt);
        QCOMPARE(m.titel, QStringLiteral("Fehler"));
        QCOMPARE(m.fokusimfenster, f.eldk);
        // The window system gives the window back its activation.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.eldk);
        QCOMPARE(f.sitzung().count(), 2);
        QCOMPARE(f.ecall->text(), QStringLiteral("DF3CD"));
    }

    // After "Löschen" the current row shows the next QSO; a second press of
    // the same key must not delete that one too.
    void loeschennureinmal_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Leertaste") << int(Qt::Key_Space);
        QTest::newRow("Eingabe") << int(Qt::Key_Return);
    }
    void loeschennureinmal() {
        QFETCH(int, taste);
        Testfenster f;
        QVERIFY(starte(f, dreiqsos()));
        klickzeile(f, 1);
        f.btnloeschen->setFocus();
        bediener::taste(Qt::Key(taste));
        bediener::taste(Qt::Key(taste));
        QCOMPARE(zeilen(f, 2), (QStringList{"2|DL2BBB", "1|DL1AAA"}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.grid));
    }

    // Ctrl+F does what a click on "Eintrag suchen" does, wherever the cursor
    // stands, and leaves it in "Call" for the first criterion.
    void suchenmitstrgf_data() {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<QString>("fokus");
        for (const char* fokus : {"ecall", "estandort", "eband", "btnb1", "grid", "btnloeschen"}) {
            QTest::addRow("neu, %s", fokus) << "neu" << fokus;
            QTest::addRow("ändern, %s", fokus) << "aendern" << fokus;
        }
    }
    void suchenmitstrgf() {
        QFETCH(QString, ansicht);
        QFETCH(QString, fokus);
        Testfenster f;
        QVERIFY(starte(f, dreiqsos()));
        if (ansicht == u"aendern") {
            klickzeile(f, 2);
            SCHRITT(bediene(f, f.btnaendern));
            QCOMPARE(f.ecall->text(), QStringLiteral("DL2BBB"));
        } else {
            SCHRITT(schreibe(f.ecall, "dl9xyz"));
        }
        steuerelement(f, fokus)->setFocus();
        SCHRITT(taste(Qt::Key_F, Qt::ControlModifier));
        QCOMPARE(f.pcaptionoben->text(), QStringLiteral("QSO suchen"));
        QCOMPARE(f.btnb1->text(), QStringLiteral("suchen"));
        QCOMPARE(felder(f), (QStringList{"", "", "", "", "", "-", "-"}));
        QCOMPARE(QApplication::focusWidget(), f.ecall);
        QCOMPARE(f.sitzung().read(1).call, QStringLiteral("DL2BBB"));

        // In the search view the link is hidden, and Ctrl+F keeps the
        // criteria typed so far.
        SCHRITT(tippe("dl2"));
        SCHRITT(taste(Qt::Key_F, Qt::ControlModifier));
        QCOMPARE(f.ecall->text(), QStringLiteral("DL2"));
        QCOMPARE(zeilen(f, 2).size(), 3);
    }

    // Ctrl+L brings date, band and mode of the QSO saved last in this run
    // into a new entry, wherever the cursor stands, and leaves the cursor
    // there; a change or a search keeps its fields.
    void vomletztenmitstrgl() {
        Testfenster f;
        QVERIFY(starte(f, dreiqsos()));
        const QStringList leer{"", "", "", "", "", "-", "-"};
        f.ecall->setFocus();
        SCHRITT(taste(Qt::Key_L, Qt::ControlModifier));
        QCOMPARE(felder(f), leer);

        SCHRITT(tippeqso(f, {"dk9zz", "k11", "altona", "3.2.23", "1000", "40", "c"}));
        QCOMPARE(felder(f), leer);
        SCHRITT(tippe("df1xx"));
        SCHRITT(taste(Qt::Key_L, Qt::ControlModifier));
        QCOMPARE(felder(f), (QStringList{"DF1XX", "", "", "03.02.2023", "", "40 m", "CW"}));
        QCOMPARE(QApplication::focusWidget(), f.ecall);
        f.ezeit->setFocus();
        SCHRITT(tippe("1005"));
        f.eldk->setFocus();
        SCHRITT(tippe("f01"));
        f.estandort->setFocus();
        SCHRITT(tippe("frankfurt"));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(zeilen(f).mid(0, 2), (QStringList{"5|DF1XX|F01|Frankfurt|03.02.2023|10:05|40 m|CW",
                                                   "4|DK9ZZ|K11|Altona|03.02.2023|10:00|40 m|CW"}));

        klickzeile(f, 3);
        SCHRITT(bediene(f, f.btnaendern));
        const QStringList aendern = felder(f);
        SCHRITT(taste(Qt::Key_L, Qt::ControlModifier));
        QCOMPARE(felder(f), aendern);
        SCHRITT(bediene(f, f.lsuchen));
        SCHRITT(taste(Qt::Key_L, Qt::ControlModifier));
        QCOMPARE(felder(f), leer);
        QVERIFY(f.edatum->toolTip().contains(QStringLiteral("Strg+L")));
    }

    // The view that opens takes the cursor: "Call" for a change and for
    // search criteria, the grid for a search result to pick a row from.
    void fokusnachaktion_data() {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Ändern") << "aendern"
                                << "ecall";
        QTest::newRow("Ändern mit OK") << "ok"
                                       << "ecall";
        QTest::newRow("Eintrag suchen") << "lsuchen"
                                        << "ecall";
        QTest::newRow("Suche") << "suchen"
                               << "grid";
        QTest::newRow("Löschen") << "loeschen"
                                 << "grid";
    }
    void fokusnachaktion() {
        QFETCH(QString, aktion);
        QFETCH(QString, ziel);
        Testfenster f;
        QVERIFY(starte(f, dreiqsos()));
        klickzeile(f, 2);
        if (aktion == u"ok" || aktion == u"aendern") SCHRITT(bediene(f, f.btnaendern));
        if (aktion == u"suchen" || aktion == u"lsuchen") SCHRITT(bediene(f, f.lsuchen));
        if (aktion == u"ok" || aktion == u"suchen") SCHRITT(bediene(f, f.btnb1));
        if (aktion == u"loeschen") SCHRITT(bediene(f, f.btnloeschen));
        QCOMPARE(namevon(f, QApplication::focusWidget()), ziel);
    }
};

QTEST_MAIN(TestTastatur)
#include "tst_tastatur.moc"
