/*
 * Checks that an error thrown inside `geschuetzt`, or a message passed to `zeigemeldung`, reaches
 * the user as a message box only once posted events are delivered, and never during the call
 * itself. `Boxnotiz` wraps a `Boxfaenger` whose callback copies title, text, icon, standard
 * buttons and button count out of the `QMessageBox`. `wirf` throws one of three error kinds chosen
 * by a data row. Each test checks that no box exists right after the call and then, after
 * `sendPostedEvents`, compares the recorded box against the expected values.
 */
#include "ui/boxfaenger.h"
#include "ui/fehleranzeige.h"
#include "ui/meldungsbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <cerrno>
#include <optional>

namespace {

// What a shown message box looked like.
struct Box {
    QString titel;
    QString text;
    QMessageBox::Icon symbol;
    QMessageBox::StandardButtons knoepfe;
    qsizetype knopfzahl;
};

// Notes the message box shown while it lives, which is closed with its OK
// button as a user would.
struct Boxnotiz {
    std::optional<Box> box;
    // The lambda captures `this`, so a `Boxnotiz` has to stay where it was built while `faenger`
    // lives; a copy would still write into the original's `box`.
    Boxfaenger faenger{[this](QMessageBox& mb) {
        box =
            Box{mb.windowTitle(), mb.text(), mb.icon(), mb.standardButtons(), mb.buttons().size()};
    }};
};

enum class Art { bereich, ea, eigen };

[[noreturn]] void wirf(Art art, const QString& text) {
    switch (art) {
        case Art::bereich:
            throw Bereichsfehler();
        case Art::ea:
            throw EAFehler::ausSystemcode(ENOENT, text);
        case Art::eigen:
            throw Fehler(text);
    }
    // Reached only for an `Art` value outside the three listed, and keeps the `[[noreturn]]`
    // function from returning.
    throw Fehler(QString());
}

}  // namespace

// Registers both enums as metatypes so they can serve as `QTest` data columns and be read back
// with `QFETCH`.
Q_DECLARE_METATYPE(Art)
Q_DECLARE_METATYPE(Schwere)

class TestFehleranzeige : public QObject {
    Q_OBJECT
  private slots:
    void zeigtNachDemEreignis_data() {
        QTest::addColumn<Art>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        // A range error carries no text of its own; the box shows a fixed sentence for it.
        QTest::newRow("Bereichsfehler")
            << Art::bereich << QString() << "Fehler bei Bereichsprüfung.";
        // `ENOENT` gives system code 2, so the text holds the code, the file name in German quotes
        // and the system's description of that code.
        QTest::newRow("E/A-Fehler")
            << Art::ea << "LDKLISTE.CSV"
            << "E/A-Fehler 2 bei „LDKLISTE.CSV“: Datei oder Ordner nicht gefunden.";
        // These two rows show that a full stop is added only when the text lacks one at its end:
        // "Version 1.2 fehlt" has an inner dot and still gets one.
        QTest::newRow("schon mit Punkt") << Art::eigen << "Datei ist kaputt."
                                         << "Datei ist kaputt.";
        QTest::newRow("Punkt nur am Ende") << Art::eigen << "Version 1.2 fehlt"
                                           << "Version 1.2 fehlt.";
    }
    void zeigtNachDemEreignis() {
        QFETCH(Art, art);
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        Boxnotiz faenger;

        // `weiter` stays false when the throw leaves the lambda, and the test only goes on if
        // `geschuetzt` itself returned normally after catching it.
        bool weiter = false;
        geschuetzt([&] {
            wirf(art, text);
            weiter = true;
        });
        QVERIFY(!weiter);
        // Still inside the event that raised the error: nothing shown yet.
        QVERIFY(!faenger.box);

        // Delivers the posted event that opens the box; the `Boxfaenger` records it and closes it,
        // so this call returns.
        QCoreApplication::sendPostedEvents();
        QVERIFY(faenger.box);
        QCOMPARE(faenger.box->titel, QStringLiteral("Kreiswimpel"));
        QCOMPARE(faenger.box->symbol, QMessageBox::Critical);
        QCOMPARE(faenger.box->knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(faenger.box->knopfzahl, 1);
        QCOMPARE(faenger.box->text, erwartet);
    }

    // A message of the core keeps its severity up to the box: its icon, and
    // for an error the full stop of the error box.
    void meldungMitIhremSymbol_data() {
        QTest::addColumn<Schwere>("schwere");
        QTest::addColumn<QMessageBox::Icon>("symbol");
        QTest::addColumn<QString>("text");
        // Only the error row expects the added full stop; a warning and a hint keep the text
        // exactly as passed.
        QTest::newRow("Fehler") << Schwere::fehler << QMessageBox::Critical << "Journal kaputt.";
        QTest::newRow("Warnung") << Schwere::warnung << QMessageBox::Warning << "Journal kaputt";
        QTest::newRow("Hinweis") << Schwere::hinweis << QMessageBox::Information
                                 << "Journal kaputt";
    }
    void meldungMitIhremSymbol() {
        QFETCH(Schwere, schwere);
        QFETCH(QMessageBox::Icon, symbol);
        QFETCH(QString, text);
        Boxnotiz faenger;
        zeigemeldung({schwere, QStringLiteral("Journal kaputt")});
        QVERIFY(!faenger.box);
        QCoreApplication::sendPostedEvents();
        QVERIFY(faenger.box);
        QCOMPARE(faenger.box->titel, QStringLiteral("Kreiswimpel"));
        QCOMPARE(faenger.box->symbol, symbol);
        QCOMPARE(faenger.box->text, text);
    }

    // When the guarded code throws nothing, nothing is posted, so even after posted events are
    // delivered no box appears.
    void ohneFehlerKeineBox() {
        Boxnotiz faenger;
        bool gelaufen = false;
        geschuetzt([&] { gelaufen = true; });
        QCoreApplication::sendPostedEvents();
        QVERIFY(gelaufen);
        QVERIFY(!faenger.box);
    }
};

QTEST_MAIN(TestFehleranzeige)
#include "tst_fehleranzeige.moc"
