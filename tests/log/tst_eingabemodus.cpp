/*
 * Tests the pure rules of the input mask's modes: modustext gives each Modus its text, ansicht
 * gives the heading, button caption and what is shown, modusnachb1 gives the mode after the main
 * button, and mitspeichern tells whether a press with a given caption saves. The data rows name
 * modes by text, and modusaus turns them back through modustext, so modustexte must hold for the
 * other tests to mean anything. A row whose text names no mode fails in modusaus, and its test
 * returns before comparing.
 */
#include "log/eingabemodus.h"

#include <QTest>

namespace {

// Every mode the tests know; a mode missing here can neither be named in a row nor appear in
// modustexte.
constexpr Modus allemodi[] = {Modus::neu, Modus::speichern, Modus::aendern, Modus::suchen,
                              Modus::loeschen};

// The rows below name the modes by their texts, as the window tests see them.
Modus modusaus(const QString& text) {
    for (Modus m : allemodi)
        if (modustext(m) == text) return m;
    // qFail only records the failure; Modus::neu is returned just to have a value, and each caller
    // checks currentTestFailed before using it.
    QTest::qFail(qPrintable("kein Modus heißt " + text), __FILE__, __LINE__);
    return Modus::neu;
}

}  // namespace

class TestEingabemodus : public QObject {
    Q_OBJECT
  private slots:
    void modustexte() {
        QStringList texte;
        for (Modus m : allemodi) texte << modustext(m);
        // Modus::neu has the empty text, which is why rows named "leer" stand for it.
        QCOMPARE(texte, (QStringList{"", "speichern", "aendern", "suchen", "loeschen"}));
    }

    void ansichtJeModus_data() {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("suchensichtbar");
        QTest::addColumn<bool>("felderausqso");
        const QString neu = QStringLiteral("Neueintrag eines QSOs");
        // Saving and deleting show the same mask as a new entry; only aendern fills the fields
        // from a QSO, and only in suchen is suchensichtbar false.
        QTest::newRow("leer") << "" << neu << "Speichern" << true << false;
        QTest::newRow("speichern") << "speichern" << neu << "Speichern" << true << false;
        QTest::newRow("loeschen") << "loeschen" << neu << "Speichern" << true << false;
        QTest::newRow("aendern") << "aendern"
                                 << "Ändern eines QSO"
                                 << "OK" << true << true;
        QTest::newRow("suchen") << "suchen"
                                << "QSO suchen"
                                << "suchen" << false << false;
    }
    void ansichtJeModus() {
        QFETCH(QString, modus);
        QFETCH(QString, ueberschrift);
        QFETCH(QString, knopf);
        QFETCH(bool, suchensichtbar);
        QFETCH(bool, felderausqso);
        const Ansicht a = ansicht(modusaus(modus));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(a.ueberschrift, ueberschrift);
        QCOMPARE(a.knopf, knopf);
        QCOMPARE(a.suchensichtbar, suchensichtbar);
        QCOMPARE(a.felderausqso, felderausqso);
    }

    void modusNachHauptknopf_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("leer") << ""
                              << "speichern";
        QTest::newRow("speichern") << "speichern"
                                   << "speichern";
        QTest::newRow("loeschen") << "loeschen"
                                  << "speichern";
        // Changing and searching end in the empty mode, neu; every other mode goes on to
        // speichern.
        QTest::newRow("aendern") << "aendern"
                                 << "";
        QTest::newRow("suchen") << "suchen"
                                << "";
    }
    void modusNachHauptknopf() {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        const Modus m = modusaus(vorher);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(modustext(modusnachb1(m)), nachher);
    }

    void speichertNurSpeichernOderOk_data() {
        QTest::addColumn<QString>("b1");
        QTest::addColumn<QString>("modus");
        QTest::addColumn<bool>("speichert");
        QTest::newRow("Speichern") << "Speichern"
                                   << "speichern" << true;
        // A save needs the caption Speichern or OK and a mode other than suchen; the caption
        // suchen or an empty one never saves.
        QTest::newRow("OK nach Ändern") << "OK"
                                        << "" << true;
        QTest::newRow("Speichern, dann Suche") << "Speichern"
                                               << "suchen" << false;
        QTest::newRow("OK, dann Suche") << "OK"
                                        << "suchen" << false;
        QTest::newRow("suchen") << "suchen"
                                << "" << false;
        QTest::newRow("Ändern-Knopf") << ""
                                      << "aendern" << false;
        QTest::newRow("Löschen-Knopf") << ""
                                       << "loeschen" << false;
        QTest::newRow("Start") << ""
                               << "" << false;
    }
    void speichertNurSpeichernOderOk() {
        QFETCH(QString, b1);
        QFETCH(QString, modus);
        QFETCH(bool, speichert);
        const Modus m = modusaus(modus);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(mitspeichern(b1, m), speichert);
    }
};

QTEST_APPLESS_MAIN(TestEingabemodus)
#include "tst_eingabemodus.moc"
