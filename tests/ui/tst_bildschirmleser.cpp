/*
 * Checks, through Qt's accessibility interface, which texts a screen reader gets for the main
 * window's controls. A helper asks QAccessible for a widget's interface and returns the requested
 * kind of text. A data-driven test pairs each control with a kind of text and the expected words.
 * A second test fills in the window and checks how a chosen list item and typed text are
 * announced, with Windows expecting other kinds of text than other platforms.
 */
#include "ui/fensterteile.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>

namespace {

QString vorgelesen(QWidget* w, QAccessible::Text art) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    // A marker rather than an empty string makes a widget without an interface show up plainly in
    // the failed comparison.
    return schnittstelle ? schnittstelle->text(art) : QStringLiteral("(keine Schnittstelle)");
}

}  // namespace

// What a screen reader announces for the controls of the main window, whose
// captions are drawn only in the background picture.
class TestBildschirmleser : public QObject {
    Q_OBJECT
  private slots:
    void namen_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("text");
        // Stored as int to match the column's type; namen() casts it back to QAccessible::Text.
        const int name = QAccessible::Name;
        QTest::newRow("ecall") << "ecall" << name << "Call";
        QTest::newRow("eldk") << "eldk" << name << "LDK";
        QTest::newRow("estandort") << "estandort" << name << "Standort";
        QTest::newRow("edatum") << "edatum" << name << "Datum";
        QTest::newRow("ezeit") << "ezeit" << name << "UTC";
        QTest::newRow("grid") << "grid" << name << "Liste der QSOs";
        // The two lists are checked by Description, since elsewhere their Name carries the chosen
        // item, as gewaehltesvorgelesen shows.
        QTest::newRow("eband") << "eband" << int(QAccessible::Description) << "Band";
        QTest::newRow("emode") << "emode" << int(QAccessible::Description) << "Mode";
    }
    void namen() {
        QFETCH(QString, control);
        QFETCH(int, art);
        QFETCH(QString, text);
        Testfenster f;
        QCOMPARE(vorgelesen(steuerelement(f, control), QAccessible::Text(art)), text);
    }

    // A list still announces its chosen item by its name, and a typed text
    // is still read as the field's value.
    void gewaehltesvorgelesen() {
        Testfenster f;
        f.aktualisieren(QString());
        f.eband->setCurrentIndex(f.eband->findText(QStringLiteral("20 m")));
        f.emode->setCurrentIndex(f.emode->findText(QStringLiteral("CW")));
#ifdef Q_OS_WIN
        QCOMPARE(vorgelesen(f.eband, QAccessible::Name), QStringLiteral("Band"));
        QCOMPARE(vorgelesen(f.eband, QAccessible::Value), QStringLiteral("20 m"));
        QCOMPARE(vorgelesen(f.emode, QAccessible::Value), QStringLiteral("CW"));
#else
        QCOMPARE(vorgelesen(f.eband, QAccessible::Name), QStringLiteral("20 m"));
        QCOMPARE(vorgelesen(f.emode, QAccessible::Name), QStringLiteral("CW"));
#endif
        f.ecall->setText(QStringLiteral("DL1ABC"));
        QCOMPARE(vorgelesen(f.ecall, QAccessible::Value), QStringLiteral("DL1ABC"));
    }
};

QTEST_MAIN(TestBildschirmleser)
#include "tst_bildschirmleser.moc"
