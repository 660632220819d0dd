// Mouse input goes through the window, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "ui/fensterteile.h"
#include "ui/oeffnerprobe.h"
#include "ui/weitereprogramme.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>

namespace {

// Returns null if the named control is not a QPushButton, and the callers dereference the result,
// so the name must be a button's.
QPushButton* knopf(const Tweitereprogramme& w, const QString& name) {
    return qobject_cast<QPushButton*>(steuerelement(w, name));
}

// The window's background colour. zeichnung also expects it wherever the picture does not cover
// the window.
const QColor fensterfarbe{159, 168, 207};

}  // namespace

class TestWeitereprogramme : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The layout below is the one at 96 dpi, where nothing is scaled.
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    }

    void knopfoeffnetseineadresse_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorsatz");
        QTest::addColumn<QString>("nachsatz");
        QTest::newRow("erstes Programm") << "SpeedButton1"
                                         << "http://"
                                         << "/indexw.htm";
        QTest::newRow("zweites Programm") << "SpeedButton2"
                                          << "http://"
                                          << "/indexw.htm";
        QTest::newRow("drittes Programm") << "SpeedButton3"
                                          << "http://"
                                          << "/indexw.htm";
        QTest::newRow("E-Mail") << "SpeedButton4"
                                << "mailto:"
                                << "";
    }
    // Each click is a request of its own, and the window stays open.
    void knopfoeffnetseineadresse() {
        QFETCH(QString, name);
        QFETCH(QString, vorsatz);
        QFETCH(QString, nachsatz);
        // The test reads the addresses that the clicks requested from probe.adressen.
        Oeffnerprobe probe;
        Tweitereprogramme w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPushButton* k = knopf(w, name);
        // The button's caption is the middle of the address, between the row's prefix and suffix,
        // so changing a caption changes the address it opens.
        const QString adresse = vorsatz + k->text() + nachsatz;

        // The second click must add a second entry, not be merged with the first.
        QTest::mouseClick(k, Qt::LeftButton);
        QCOMPARE(probe.adressen, QStringList{adresse});
        QTest::mouseClick(k, Qt::LeftButton);
        QCOMPARE(probe.adressen, (QStringList{adresse, adresse}));
        QVERIFY(w.isVisible());

        const QUrl url(adresse, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(adresse));
        // For mailto there is no URL host, so the part after the first '@' of the path is taken as
        // the host.
        const QString host = url.scheme() == "mailto" ? url.path().section('@', 1) : url.host();
        QVERIFY2(host.endsWith(".example"), qPrintable(adresse));
    }

    void knoepfesindverschieden() {
        Tweitereprogramme w;
        QStringList captions;
        for (QPushButton* k : {w.SpeedButton1, w.SpeedButton2, w.SpeedButton3, w.SpeedButton4})
            captions << k->text();
        // Empty captions are dropped and duplicates merged before counting, so 4 means four
        // distinct, non-empty captions.
        captions.removeAll(QString());
        captions.removeDuplicates();
        QCOMPARE(captions.size(), 4);
    }

    void aufbau_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("platz");
        // The picture starts 8 rows above the window and is 720 wide, 20 more than the window, so
        // its top and right edge are cut off.
        QTest::newRow("Image1") << "Image1" << QRect(0, -8, 720, 540);
        QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(588, 164, 105, 20);
        QTest::newRow("SpeedButton2") << "SpeedButton2" << QRect(588, 335, 105, 20);
        QTest::newRow("SpeedButton3") << "SpeedButton3" << QRect(588, 504, 105, 20);
        QTest::newRow("Label1") << "Label1" << QRect(144, 532, 443, 13);
        QTest::newRow("SpeedButton4") << "SpeedButton4" << QRect(22, 530, 111, 17);
    }
    void aufbau() {
        QFETCH(QString, name);
        QFETCH(QRect, platz);
        Tweitereprogramme w;
        QWidget* e = steuerelement(w, name);
        QCOMPARE(e->geometry(), platz);
        QCOMPARE(e->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(e->font().pixelSize(), 11);
        // With NoFocus and no default button, no key can press a button; tastenschliessennicht
        // relies on this.
        if (auto* k = qobject_cast<QPushButton*>(e)) {
            QCOMPARE(k->focusPolicy(), Qt::NoFocus);
            QVERIFY(!k->isFlat());
            QVERIFY(!k->autoDefault());
            QVERIFY(!k->isDefault());
        }
    }

    void firmenzeilehatfuenfteile() {
        Tweitereprogramme w;
        // The separator is " - " with its blanks, so a hyphen inside a part does not split it.
        const QStringList teile = w.Label1->text().split(QStringLiteral(" - "));
        QCOMPARE(teile.size(), 5);
        for (const QString& teil : teile) QVERIFY2(!teil.trimmed().isEmpty(), qPrintable(teil));
    }

    void fenster() {
        Tweitereprogramme w;
        QCOMPARE(w.windowTitle(), QStringLiteral("weitere AFU-Programme von Telvaro"));
        // Equal minimum and maximum sizes fix the size; the resize after show must leave it at 700
        // by 545.
        QCOMPARE(w.size(), QSize(700, 545));
        QCOMPARE(w.minimumSize(), QSize(700, 545));
        QCOMPARE(w.maximumSize(), QSize(700, 545));
        QVERIFY(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(w.palette().color(QPalette::Window), fensterfarbe);
        QCOMPARE(w.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(w.font().pixelSize(), 11);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(900, 700);
        QCOMPARE(w.size(), QSize(700, 545));
    }

    void bildhatseinemasse() {
        Tweitereprogramme w;
        QCOMPARE(w.Image1->pixmap().size(), QSize(720, 540));
        QVERIFY(!w.Image1->hasScaledContents());
        const QImage bild(QStringLiteral(":/weitereprogramme/weitereprogramme.png"));
        QCOMPARE(bild.size(), QSize(720, 540));
        // With no alpha, the pixels drawn in the window can be compared with the file's pixels
        // directly.
        QVERIFY(!bild.hasAlphaChannel());
    }

    // What the user sees: the picture shifted up by 8 rows and cut at the
    // right edge, and the window's own colour in the strip below it.
    void zeichnung_data() {
        QTest::addColumn<QPoint>("imfenster");
        QTest::addColumn<QPoint>("imbild");
        const QPoint keins(-1, -1);
        // A window point reads the picture 8 rows lower: (350, 250) shows picture pixel (350,
        // 258), and picture row 539 is window row 531.
        QTest::newRow("Bild oben links") << QPoint(3, 0) << QPoint(3, 8);
        QTest::newRow("Bild in der Mitte") << QPoint(350, 250) << QPoint(350, 258);
        QTest::newRow("Bild am rechten Rand") << QPoint(699, 300) << QPoint(699, 308);
        QTest::newRow("letzte Bildzeile") << QPoint(300, 531) << QPoint(300, 539);
        // keins has x below zero, which tells zeichnung to expect the window colour instead of a
        // picture pixel.
        QTest::newRow("Streifen links") << QPoint(10, 540) << keins;
        QTest::newRow("Streifen zwischen Knopf und Zeile") << QPoint(138, 538) << keins;
        QTest::newRow("Streifen rechts") << QPoint(650, 540) << keins;
    }
    void zeichnung() {
        QFETCH(QPoint, imfenster);
        QFETCH(QPoint, imbild);
        Tweitereprogramme w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage gesehen = w.grab().toImage();
        const QImage bild(QStringLiteral(":/weitereprogramme/weitereprogramme.png"));
        const QColor erwartet = imbild.x() < 0 ? fensterfarbe : bild.pixelColor(imbild);
        // Only rgb is compared, so alpha does not count.
        QCOMPARE(gesehen.pixelColor(imfenster).rgb(), erwartet.rgb());
    }

    // Later controls lie on top where they overlap.
    void stapel_data() {
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<QString>("name");
        // (30, 531) lies in Image1, whose last row is 531, and in SpeedButton4, which starts at
        // row 530; the button must be on top.
        QTest::newRow("Mail-Knopf über dem Bild") << QPoint(30, 531) << "SpeedButton4";
        QTest::newRow("Knopf über seinem Band") << QPoint(640, 174) << "SpeedButton1";
        QTest::newRow("Bild") << QPoint(300, 100) << "Image1";
        QTest::newRow("Firmenzeile") << QPoint(300, 538) << "Label1";
        // No control covers (10, 540): the picture ends at row 531 and SpeedButton4 starts at x
        // 22. The row expects childAt to match what steuerelement gives for an empty name.
        QTest::newRow("freie Fläche") << QPoint(10, 540) << "";
    }
    void stapel() {
        QFETCH(QPoint, punkt);
        QFETCH(QString, name);
        Tweitereprogramme w;
        QCOMPARE(w.childAt(punkt), steuerelement(w, name));
    }

    // Only the title bar closes the window; no key closes it or presses a
    // button.
    void tastenschliessennicht_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Eingabe") << int(Qt::Key_Return);
        QTest::newRow("Enter des Ziffernblocks") << int(Qt::Key_Enter);
        QTest::newRow("Leertaste") << int(Qt::Key_Space);
    }
    void tastenschliessennicht() {
        QFETCH(int, taste);
        Oeffnerprobe probe;
        Tweitereprogramme w;
        w.show();
        // The test waits until the window is active, not just exposed, because the key goes
        // through the window handle, as a user's key would.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.windowHandle(), Qt::Key(taste));
        QVERIFY(w.isVisible());
        // No key may request an address.
        QCOMPARE(probe.adressen, QStringList());
    }
};

QTEST_MAIN(TestWeitereprogramme)
#include "tst_weitereprogramme.moc"
