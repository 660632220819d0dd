#include "log/fehler.h"
#include "ui/boxbreite.h"
#include "ui/boxfaenger.h"
#include "ui/fehleranzeige.h"
#include "ui/fensterteile.h"
#include "ui/hinweisbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <functional>
#include <optional>

Q_DECLARE_METATYPE(std::function<void()>)

// The program's message boxes leave their titles room on a plain window
// manager's title bar, however short their text.
class TestBoxbreite : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { boxenmittitelbreite(); }

    void titelsichtbar_data() {
        QTest::addColumn<std::function<void()>>("zeige");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Eingabefehler") << std::function<void()>([] {
            // "Speichern" on empty fields: no call sign.
            Testfenster f;
            f.aktualisieren(QStringLiteral("Speichern"));
        }) << "Fehler";
        QTest::newRow("Hinweis") << std::function<void()>([] {
            zeigehinweisbox(QStringLiteral("Gut."));
            zeigeanstehendeboxen();
        }) << "Kreiswimpel";
        QTest::newRow("Fehler") << std::function<void()>([] {
            zeigefehlerbox(Bereichsfehler());
            zeigeanstehendeboxen();
        }) << "Kreiswimpel";
        // Qt's own, such as the file dialog's question before it overwrites.
        QTest::newRow("von Qt") << std::function<void()>([] {
            QMessageBox::question(nullptr, QStringLiteral("Stand zum Kreiswimpel speichern"),
                                  QStringLiteral("Ersetzen?"));
        }) << "Stand zum Kreiswimpel speichern";
        QTest::newRow("langer Text") << std::function<void()>([] {
            zeigehinweisbox(QString(60, u'x'));
            zeigeanstehendeboxen();
        }) << "Kreiswimpel";
    }
    void titelsichtbar() {
        QFETCH(std::function<void()>, zeige);
        QFETCH(QString, titel);
        std::optional<QSize> groesse;
        QString gezeigt;
        QFont titelschrift;
        Boxfaenger faenger([](QMessageBox&) {},
                           [&](QMessageBox& box) {
                               groesse = box.size();
                               gezeigt = box.windowTitle();
                               titelschrift = box.font();
                               klickeok(box);
                           });
        zeige();
        QVERIFY(groesse);
        QCOMPARE(gezeigt, titel);
        // A plain title bar: the title in bold, the window's symbol and
        // three buttons of some 24 pixels, a margin on either side.
        titelschrift.setBold(true);
        const int titelzeile = QFontMetrics(titelschrift).horizontalAdvance(titel) + 4 * 24 + 2 * 8;
        QVERIFY2(groesse->width() >= titelzeile,
                 qPrintable(QStringLiteral("%1 < %2").arg(groesse->width()).arg(titelzeile)));
        QVERIFY(groesse->height() < 400);
    }
};

QTEST_MAIN(TestBoxbreite)
#include "tst_boxbreite.moc"
