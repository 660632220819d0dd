// Files of ours that no start reads: the start names them until the user
// has taken them in, and clears away what only a cut-off copy left.

#include "files/logproben.h"
#include "files/ordnertest.h"
#include "files/seitendateien.h"

#include <QDir>
#include <QTest>

// bereite makes the folder "heim", which finden fills with the row's heim files and passes to
// seitendateien as its only rescue folder.
class TestSeitendateien : public Ordnertest {
    Q_OBJECT

    void bereite() override { QVERIFY(QDir().mkdir("heim")); }

  private slots:
    void finden_data() {
        QTest::addColumn<QStringList>("hier");  // files beside LDK.ADI
        QTest::addColumn<QStringList>("heim");  // files in the rescue folder
        // Names beside the log that carry a number after a known part, as LDK-alt-1.ADI or
        // LDK-Journal-beschaedigt-1.KWJ; the same names without a number, or with letters or lower
        // case in its place, are not reported.
        QTest::addColumn<QStringList>("daneben");
        // Copies beside the log whose name ends in a six-character tail after .ADI. In the row of
        // cut-off runs, LDK-alt.ADI.q0W9e8 is neither reported nor left behind, while LDK.ADI.abc
        // in the first row stays and goes unreported.
        QTest::addColumn<QStringList>("abgebrochen");
        // Expected with the folder prefix, since these lie outside the log's folder; a plain
        // LDK-Rettung.ADI is not among them.
        QTest::addColumn<QStringList>("gerettet");
        QTest::addColumn<QStringList>("bleibt");  // beside LDK.ADI afterwards
        QTest::newRow("nichts von uns")
            << QStringList{"LDK.ADI",     "LDKLISTE.CSV", "LDK-alt.ADI",  "LDK-alt-x.ADI",
                           "LDK.ADI.bak", "LDK.ADI.abc",  "ldk-alt-1.adi"}
            << QStringList{"LDK-Rettung.ADI", "LDK-neu-1.ADI"} << QStringList() << QStringList()
            << QStringList()
            << QStringList{"LDK-alt-x.ADI", "LDK-alt.ADI",  "LDK.ADI",      "LDK.ADI.abc",
                           "LDK.ADI.bak",   "LDKLISTE.CSV", "ldk-alt-1.adi"};
        QTest::newRow("beiseitegelegt und daneben geschrieben")
            << QStringList{"LDK.ADI", "LDK-alt-1.ADI", "LDK-alt-12.ADI", "LDK-neu-1.ADI"}
            << QStringList() << QStringList{"LDK-alt-1.ADI", "LDK-alt-12.ADI", "LDK-neu-1.ADI"}
            << QStringList() << QStringList()
            << QStringList{"LDK-alt-1.ADI", "LDK-alt-12.ADI", "LDK-neu-1.ADI", "LDK.ADI"};
        QTest::newRow("beiseitegelegte Journale")
            << QStringList{"LDK.ADI", "LDK-Journal.KWJ", "LDK-Journal-beschaedigt.KWJ",
                           "LDK-Journal-passt-nicht-2.KWJ", "LDK-Journal-beschaedigt-1.KWJ"}
            << QStringList()
            << QStringList{"LDK-Journal-beschaedigt-1.KWJ", "LDK-Journal-passt-nicht-2.KWJ"}
            << QStringList() << QStringList()
            << QStringList{"LDK-Journal-beschaedigt-1.KWJ", "LDK-Journal-beschaedigt.KWJ",
                           "LDK-Journal-passt-nicht-2.KWJ", "LDK-Journal.KWJ", "LDK.ADI"};
        QTest::newRow("abgebrochene Läufe")
            << QStringList{"LDK.ADI", "LDK.ADI.a1B2c3", "LDK-neu.ADI.Zz9Yy8", "LDK-alt.ADI.q0W9e8"}
            << QStringList{"LDK-Rettung.ADI.x1X2x3"} << QStringList()
            << QStringList{"LDK.ADI.a1B2c3", "LDK-neu.ADI.Zz9Yy8"}
            << QStringList{"heim/LDK-Rettung.ADI.x1X2x3"}
            << QStringList{"LDK-neu.ADI.Zz9Yy8", "LDK.ADI", "LDK.ADI.a1B2c3"};
        // With no file in log, not even LDK.ADI, the rescued files in heim are still reported.
        QTest::newRow("gerettet, ohne Log")
            << QStringList() << QStringList{"LDK-Rettung-1.ADI", "LDK-Rettung-2.ADI"}
            << QStringList() << QStringList()
            << QStringList{"heim/LDK-Rettung-1.ADI", "heim/LDK-Rettung-2.ADI"} << QStringList();
    }
    void finden() {
        QFETCH(QStringList, hier);
        QFETCH(QStringList, heim);
        QFETCH(QStringList, daneben);
        QFETCH(QStringList, abgebrochen);
        QFETCH(QStringList, gerettet);
        QFETCH(QStringList, bleibt);
        QVERIFY(QDir().mkdir("log"));
        for (const QString& d : hier) QVERIFY(schreibe("log/" + d, "x"));
        for (const QString& d : heim) QVERIFY(schreibe("heim/" + d, "x"));
        const Seitendateien s = seitendateien("log/LDK.ADI", {"heim"});
        QCOMPARE(s.daneben, daneben);
        QCOMPARE(s.abgebrochen, abgebrochen);
        QCOMPARE(s.gerettet, gerettet);
        // The listing after the call is how the test sees removal: every name kept must still be
        // there, and nothing else.
        QCOMPARE(QDir("log").entryList(QDir::Files, QDir::Name), bleibt);

        const QString hinweis = seitenhinweis("log/LDK.ADI", s);
        // The hint is empty exactly when nothing was found, and it quotes each reported path in „“
        // with the platform's separators, so on Windows heim/LDK-Rettung-1.ADI is looked for as
        // heim\LDK-Rettung-1.ADI.
        QCOMPARE(hinweis.isEmpty(), s.leer());
        for (const QString& d : daneben + abgebrochen + gerettet)
            QVERIFY2(hinweis.contains("„" + QDir::toNativeSeparators(d) + "“"),
                     qPrintable(hinweis));
    }
};

QTEST_GUILESS_MAIN(TestSeitendateien)
#include "tst_seitendateien.moc"
