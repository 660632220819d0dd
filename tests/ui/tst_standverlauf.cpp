// The award window's page of the growth over time: it follows the filter
// and the log, and saves as a picture.

#include "standhelfer.h"
#include "ui/verlaufsbild.h"

#include <QImageReader>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace bediener;
using namespace standhelfer;

namespace {

// Per date, the count of distinct districts: 01.02. gives K01 and K02 (2); 02.02. repeats K01;
// 04.02. brings X77, which adds nothing; 06.02. adds K03 (3).
QList<TQSO> fixture() {
    return {{0, "DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"},
            {0, "DK2BCD", "K02", "Hamburg", "01.02.2023", "10:00", "80 m", "SSB"},
            {0, "DK2BCD", "K01", "Bad Homburg", "02.02.2023", "09:00", "40 m", "CW"},
            {0, "PA0XYZ", "X77", "Utrecht", "04.02.2023", "11:00", "20 m", "CW"},
            {0, "DF3XX", "K03", "Usingen", "06.02.2023", "08:00", "20 m", "CW"}};
}

QStringList punkte(const Tstandfenster& s) {
    QStringList t;
    for (const Fortschrittspunkt& p : s.verlauf->punkte())
        t.append(p.datum.toString(u"dd.MM.") + u'=' + QString::number(p.kreise));
    return t;
}

Tstandfenster& oeffneverlauf(Testfenster& f) {
    Tstandfenster& s = *standfenster(f);
    // The page is chosen by the widget that holds verlauf, not by a fixed tab number.
    s.seiten->setCurrentIndex(s.seiten->indexOf(s.verlauf->parentWidget()));
    return s;
}

}  // namespace

class TestStandverlauf : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

  private slots:
    void initTestCase() { QVERIFY(ordner.isValid()); }

    void folgtFilterUndLog() {
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        Tstandfenster& s = oeffneverlauf(f);
        QVERIFY(s.verlauf->isVisible());
        QCOMPARE(punkte(s), (QStringList{"01.02.=2", "06.02.=3"}));
        s.emodefilter->setCurrentIndex(s.emodefilter->findText("CW"));
        // With CW only: K01 on 02.02. gives 1 and K03 on 06.02. gives 2; X77 again adds nothing.
        QCOMPARE(punkte(s), (QStringList{"02.02.=1", "06.02.=2"}));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        SCHRITT(gibein(f, {"DL5XYZ", "K02", "Hamburg", "03.02.2023", "14:00", "40 m", "CW"}));
        SCHRITT(bediene(f, f.btnb1));
        // K02 in CW on 03.02. puts a new point between the two.
        QTRY_COMPARE(punkte(s), (QStringList{"02.02.=1", "03.02.=2", "06.02.=3"}));
        // Closed, it draws nothing; shown again, it has the log as it is then.
        s.close();
        // This QSO, saved while the window is closed, is the earliest date at all, so after
        // reopening the curve starts with it at 1.
        SCHRITT(gibein(f, {"DL6XYZ", "F01", "Frankfurt", "01.01.2023", "14:00", "40 m", "CW"}));
        SCHRITT(bediene(f, f.btnb1));
        QVERIFY(oeffnemitF2(f));
        QCOMPARE(punkte(s), (QStringList{"01.01.=1", "02.02.=2", "03.02.=3", "06.02.=4"}));
    }

    // A PNG of the fixed size, with the line drawn in it.
    void speichertPng() {
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        Tstandfenster& s = oeffneverlauf(f);
        QString gefragt;
        const QString ziel = ordner.filePath("verlauf.png");
        // Stands in for the file dialog: it keeps the suggested name and filter and returns a path
        // in the temporary folder.
        s.dateiwahl = [&](const QString&, const QString& vorschlag, const QString& filter) {
            gefragt = vorschlag + " " + filter;
            return ziel;
        };
        QVERIFY(!mitmeldung(f, [&] { klick(s.btnpng); }).gezeigt);
        QVERIFY(gefragt.contains("*.png"));
        // The eight bytes every PNG file starts with.
        QVERIFY(lies(ziel).startsWith("\x89PNG\r\n\x1a\n"));
        QImageReader leser(ziel);
        QCOMPARE(leser.format(), QByteArray("png"));
        const QImage bild = leser.read();
        QCOMPARE(bild.size(), Tstandfenster::pnggroesse);
        int linie = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // A pixel counts as part of the line when it is strongly blue with little red.
                if (c.blue() > 150 && c.red() < 60) ++linie;
            }
        // More such pixels than the picture is wide; on failure the count is printed.
        QVERIFY2(linie > bild.width(), qPrintable(QString::number(linie)));
        QVERIFY(s.lgespeichert->text().contains("verlauf.png"));
    }
};

QTEST_MAIN(TestStandverlauf)
#include "tst_standverlauf.moc"
