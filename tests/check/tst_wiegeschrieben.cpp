// A QSO is stored as the log file will hold it, so that what the list shows
// is what the next start reads, and the program's own file reads back as
// its own.

#include "adif/adifdatei.h"
#include "adif/logproben.h"
#include "check/wiegeschrieben.h"

#include <QTest>

namespace {

// Only call and place vary; the other five fields are fixed values that the checks leave
// unchanged.
Felder qso(const QString& call, const QString& standort) {
    return {call, "K01", standort, "01.02.2023", "12:34", "20 m", "SSB"};
}

}  // namespace

class TestWiegeschrieben : public QObject {
    Q_OBJECT
  private slots:
    // The rows show that blanks, tabs and control characters are trimmed at both ends, and that
    // each inner CR and LF becomes one blank. A decomposed umlaut is composed into one character,
    // each character the file cannot hold becomes one "?", an emoji included, and a value of
    // blanks alone becomes empty.
    void werte_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("Blank dahinter") << "Kiel "
                                        << "Kiel";
        QTest::newRow("Blanks und Tab davor") << " \tKiel"
                                              << "Kiel";
        QTest::newRow("Blank innen bleibt") << "Bad Homburg"
                                            << "Bad Homburg";
        QTest::newRow("Zeilenende innen") << "Bad\r\nHomburg"
                                          << "Bad  Homburg";
        QTest::newRow("Steuerzeichen am Rand") << QString("\x01Kiel\x1f") << "Kiel";
        QTest::newRow("Umlaute bleiben") << "Groß Köris"
                                         << "Groß Köris";
        QTest::newRow("zerlegtes Umlaut wird eins") << QString("Ko\u0308ln") << "Köln";
        QTest::newRow("Emoji") << QString("Kiel \U0001F600") << "Kiel ?";
        QTest::newRow("Rechts-nach-links-Marke") << QString("\u200FKiel") << "?Kiel";
        QTest::newRow("Buchstabe außerhalb der Codepage") << "Łódź"
                                                          << "?ód?";
        QTest::newRow("nur Blanks") << "   "
                                    << "";
    }
    void werte() {
        QFETCH(QString, eingabe);
        QFETCH(QString, gespeichert);
        // The same input goes into call and place, and both must come out alike; ldk and band must
        // stay as given.
        const Felder q = wiegeschrieben(qso(eingabe, eingabe));
        QCOMPARE(q.call, gespeichert);
        QCOMPARE(q.standort, gespeichert);
        QCOMPARE(q.ldk, QStringLiteral("K01"));
        QCOMPARE(q.band, QStringLiteral("20 m"));
    }

    // Written and read back, the stored QSO comes back unchanged, and the file
    // is the program's own: the next end rewrites it without setting it aside.
    void rundreise_data() {
        // Each row holds text that must change before storing, so the test shows that the stored
        // form, not the input, is what reads back.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("ldk");
        QTest::addColumn<QString>("standort");
        QTest::newRow("Blanks an den Rändern") << "DL1ABC "
                                               << " K01"
                                               << " Kiel ";
        QTest::newRow("Tab und Zeilenende") << "\tDL1ABC"
                                            << "K01\r\n"
                                            << "Bad\nHomburg";
        QTest::newRow("Emoji am Ende") << "DL1ABC"
                                       << "K01" << QString("Kiel \U0001F600");
        QTest::newRow("Marke davor") << QString("\u200FDL1ABC") << "K01"
                                     << "Kiel";
        QTest::newRow("Umlaute") << "DL1ABC"
                                 << "K01" << QString("Groß Ko\u0308ris ");
    }
    void rundreise() {
        QFETCH(QString, call);
        QFETCH(QString, ldk);
        QFETCH(QString, standort);
        QsoListe qsos;
        // Stored first, so the comparison below expects the read-back QSO to equal the stored form
        // rather than the raw input.
        const Felder q =
            wiegeschrieben({call, ldk, standort, "01.02.2023", "12:34", "20 m", "SSB"});
        qsos.append(q);
        QsoListe gelesen;
        // Reads back the file that geschrieben produces from the list, as the start reads the log.
        const Logstand stand = ladeqsos(gelesen, geschrieben(qsos));
        QCOMPARE(gelesen.count(), 1);
        const TQSO& r = gelesen.read(0);
        // All seven fields must match, in the order Felder holds them.
        QCOMPARE((Felder{r.call, r.ldk, r.standort, r.datum, r.zeit, r.band, r.mode}), q);
        QVERIFY(stand.eigeneform);
    }
};

QTEST_GUILESS_MAIN(TestWiegeschrieben)
#include "tst_wiegeschrieben.moc"
