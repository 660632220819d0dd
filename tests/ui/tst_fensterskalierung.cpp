// The main window at 150 % display scaling: a scale factor of 1.5 in the
// environment and a screen of 144 dpi at the same time. Both must be in place
// before the application object exists, so this test has a main of its own.

#include "bildschirm.h"
#include "ui/fensterteile.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

class TestFensterskalierung : public QObject {
    Q_OBJECT
  private slots:
    // Without this the test would show nothing: the screen of the
    // configuration is in place, whatever Qt then makes of it.
    void initTestCase() {
        const QScreen* s = QGuiApplication::primaryScreen();
        const QSizeF pixel = QSizeF(s->geometry().size()) * s->devicePixelRatio();
        QVERIFY2(qAbs(pixel.width() - 1920) < 2 && qAbs(pixel.height() - 1080) < 2,
                 qPrintable(QString("%1 x %2").arg(pixel.width()).arg(pixel.height())));
    }

    void keinfaktor() {
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.devicePixelRatio(), 1);
        // Qt divides the DPI by the factor it scales with; here it is left whole.
        QCOMPARE(f.screen()->logicalDotsPerInch(), 144.0);
        QCOMPARE(f.windowHandle()->devicePixelRatio(), 1.0);
        QCOMPARE(f.screen()->geometry().size(), QSize(1920, 1080));
        const QPixmap bild = f.grab();
        QCOMPARE(bild.devicePixelRatio(), 1.0);
        QCOMPARE(bild.size(), QSize(692, 545));
        QCOMPARE(f.Image1->pixmap().size(), QSize(636, 435));
    }

    void schrifthoehen_data() {
        QTest::addColumn<int>("hoehe");
        const QList<QPair<const char*, int>> hoehen{
            {"lkartora", 19},   {"ecall", 13},         {"eldk", 13},         {"estandort", 13},
            {"grid", 12},       {"pcaptionliste", 13}, {"edatum", 13},       {"ezeit", 13},
            {"eband", 13},      {"emode", 13},         {"btnb1", 13},        {"Panel2", 11},
            {"lsuchen", 13},    {"btnweitere", 13},    {"pcaptionoben", 13}, {"btnaendern", 12},
            {"btnloeschen", 12}};
        for (const auto& [name, hoehe] : hoehen) QTest::newRow(name) << hoehe;
    }
    // A font in points would grow with the screen: 9 points are 18 pixels
    // at 144 dpi.
    void schrifthoehen() {
        QFETCH(int, hoehe);
        Testfenster f;
        QWidget* w = steuerelement(f, QTest::currentDataTag());
        QVERIFY(w);
        QCOMPARE(QFontInfo(w->font()).pixelSize(), hoehe);
    }

    // The grid's rows and header are sized from the font; they stay 16.
    void gitterzeilen() {
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.grid->rowHeight(0), 16);
        QCOMPARE(f.grid->horizontalHeader()->height(), 16);
        QCOMPARE(f.grid->columnWidth(3), 219);
    }
};

int main(int argc, char* argv[]) {
    return aufbildschirm<TestFensterskalierung>(argc, argv, {1920, 1080}, 144, "1.5");
}

#include "tst_fensterskalierung.moc"
