// Inputs that once broke a property of the log reader under the fuzzer:
// what is read must survive our own file unchanged, and adiwert must find
// what the reader finds.

#include "adif/adifdatei.h"
#include "adif/adifwerte.h"
#include "adif/logproben.h"
#include "log/alszeile.h"
#include "text/bytes.h"

#include <QTest>

class TestAdifRundlauf : public QObject {
    Q_OBJECT
  private slots:
    void zweimalgeschrieben_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("standort");
        // The case of a location was judged before its initial was raised,
        // and by letters that the code page then turned into "?".
        QTest::newRow("kleiner Anfang vor Großbuchstaben") << b("<QTH:4>bONN <EOR>\r\n") << "Bonn";
        QTest::newRow("kleine Buchstaben nur außerhalb der Codepage")
            << b("\xEF\xBB\xBF<QTH:9>\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 RU "
                 "<EOR>\r\n")
            << QStringLiteral("Москва Ru");
        QTest::newRow("ź als einziger Kleinbuchstabe")
            << b("\xEF\xBB\xBF<QTH:4>AB\xC5\xBA <EOR>\r\n") << QStringLiteral("Abź");
        QTest::newRow("Standort gemischt")
            << b("<QTH:13>Halle (Saale) <EOR>\r\n") << "Halle (Saale)";
    }
    void zweimalgeschrieben() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, standort);
        QsoListe erste;
        ladeqsos(erste, datei);
        QCOMPARE(erste.count(), 1);
        QCOMPARE(erste.read(0).standort, standort);

        const QByteArray eins = geschrieben(erste);
        QsoListe zweite;
        const Logstand stand = ladeqsos(zweite, eins);
        QCOMPARE(geschrieben(zweite), eins);
        QVERIFY(stand.eigeneform);
    }

    // A single line without "<EOR>" is one record: the reader and adiwert
    // read the same values from it.
    void wieadiwert_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("call");
        // A NUL in a tag name packed into nothing, so CALL NUL NUL was CALL.
        QTest::newRow("NUL im Tagnamen")
            << QString::fromUtf8(b("<CALL\x00\x00:4>DL1A <CALL:4>DL2B <QTH:4>Bonn <")) << "DL2B";
        // Unicode case folding took the Kelvin sign for the k of LDK.
        QTest::newRow("Kelvinzeichen im Tagnamen")
            << QStringLiteral("<LD\u212A:3>K01 <CALL:4>DL1A <") << "DL1A";
        QTest::newRow("Tagname in gemischter Schreibung") << "<cAlL:4>dl2b <"
                                                          << "DL2B";
    }
    void wieadiwert() {
        QFETCH(QString, zeile);
        QFETCH(QString, call);
        QsoListe qsos;
        ladeqsos(qsos, QByteArray("\xEF\xBB\xBF") + zeile.toUtf8());
        QCOMPARE(qsos.count(), 1);
        const TQSO& q = qsos.read(0);
        QCOMPARE(q.call, call);
        const TQSO auswert{0,
                           adif::gelesen(adif::call, adiwert(zeile, "call")),
                           adif::gelesen(adif::ldk, adiwert(zeile, "ldk")),
                           adif::gelesen(adif::qth, adiwert(zeile, "qth")),
                           adif::gelesen(adif::datum, adiwert(zeile, "qso_date")),
                           adif::gelesen(adif::zeit, adiwert(zeile, "time_on")),
                           adif::gelesen(adif::band, adiwert(zeile, "band")),
                           adif::gelesen(adif::mode, adiwert(zeile, "mode"))};
        QCOMPARE(alszeile(q), alszeile(auswert));
    }
};

QTEST_APPLESS_MAIN(TestAdifRundlauf)
#include "tst_adifrundlauf.moc"
