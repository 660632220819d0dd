// The other-programs window on a screen of 144 dpi (150 %). The program
// switches Qt's own scaling off, so the window scales itself, by 144 / 96.
#include "app/skalierung.h"
#include "ui/fensterteile.h"
#include "ui/weitereprogramme.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class TestWeitereprogramme144 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        const QScreen* bildschirm = QGuiApplication::primaryScreen();
        QCOMPARE(bildschirm->logicalDotsPerInch(), 144.0);
        QCOMPARE(bildschirm->devicePixelRatio(), 1.0);
    }

    // Edges are scaled and rounded half up, so that what meets at 96 dpi
    // still meets.
    void plaetze_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("platz");
        QTest::newRow("Image1") << "Image1" << QRect(0, -12, 1080, 810);
        QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(882, 246, 158, 30);
        QTest::newRow("SpeedButton2") << "SpeedButton2" << QRect(882, 503, 158, 30);
        QTest::newRow("SpeedButton3") << "SpeedButton3" << QRect(882, 756, 158, 30);
        QTest::newRow("Label1") << "Label1" << QRect(216, 798, 665, 20);
        QTest::newRow("SpeedButton4") << "SpeedButton4" << QRect(33, 795, 167, 26);
    }
    void plaetze() {
        QFETCH(QString, name);
        QFETCH(QRect, platz);
        Tweitereprogramme w;
        QWidget* e = steuerelement(w, name);
        QCOMPARE(e->geometry(), platz);
        QCOMPARE(e->font().pixelSize(), 17);
        QCOMPARE(e->font().family(), QStringLiteral("MS Sans Serif"));
    }

    void fenster() {
        Tweitereprogramme w;
        QCOMPARE(w.size(), QSize(1050, 818));
        QCOMPARE(w.minimumSize(), QSize(1050, 818));
        QCOMPARE(w.maximumSize(), QSize(1050, 818));
        QCOMPARE(w.font().pixelSize(), 17);
    }

    // The picture grows with the window, so each button stays on its band.
    void bild() {
        Tweitereprogramme w;
        QCOMPARE(w.Image1->pixmap().size(), QSize(1080, 810));
    }
};

int main(int argc, char* argv[]) {
    // The offscreen platform reads its screens from a file; it must be in
    // place before the application exists.
    QTemporaryDir ordner;
    QFile bildschirme(ordner.filePath(QStringLiteral("bildschirme.json")));
    if (!bildschirme.open(QIODevice::WriteOnly)) return 1;
    bildschirme.write(R"({"screens": [{"name": "breit", "x": 0, "y": 0, "width": 1920,
                          "height": 1080, "logicalDpi": 144, "logicalBaseDpi": 96,
                          "dpr": 1}]})");
    bildschirme.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + bildschirme.fileName().toLocal8Bit());
    ohneskalierung();
    QApplication app(argc, argv);
    TestWeitereprogramme144 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_weitereprogramme144.moc"
