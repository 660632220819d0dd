// Files of ours that no start reads: the start names them until the user
// has taken them in, and clears away what only a cut-off copy left.

#include "ablage/journal.h"
#include "ablage/ordnertest.h"
#include "ablage/seitendateien.h"
#include "adif/logproben.h"
#include "log/fehler.h"

#ifdef Q_OS_LINUX
#include "datei/schreibschutz.h"
#endif

#include <QDir>
#include <QTest>
#include <optional>

// bereite creates heim, which the tests pass to seitendateien as the rescue folder.
class TestSeitendateien : public Ordnertest {
    Q_OBJECT

    void bereite() override { QVERIFY(QDir().mkdir("heim")); }

  private slots:
    void finden_data() {
        QTest::addColumn<QStringList>("hier");  // files beside LDK.ADI
        QTest::addColumn<QStringList>("heim");  // files in the rescue folder
        // Expected names in s.daneben, s.abgebrochen and s.gerettet; gerettet carries the rescue
        // folder's prefix.
        QTest::addColumn<QStringList>("daneben");
        QTest::addColumn<QStringList>("abgebrochen");
        QTest::addColumn<QStringList>("gerettet");
        QTest::addColumn<QStringList>("bleibt");  // beside LDK.ADI afterwards
        // None of these has a name the code claims: unnumbered or non-numeric alt names, another
        // case, other suffixes, and in heim an unnumbered Rettung name and a neu copy.
        QTest::newRow("nichts von uns")
            << QStringList{"LDK.ADI",     "LDKLISTE.CSV", "LDK-alt.ADI",  "LDK-alt-x.ADI",
                           "LDK.ADI.bak", "LDK.ADI.abc",  "ldk-alt-1.adi"}
            << QStringList{"LDK-Rettung.ADI", "LDK-neu-1.ADI"} << QStringList() << QStringList()
            << QStringList()
            << QStringList{"LDK-alt-x.ADI", "LDK-alt.ADI",  "LDK.ADI",      "LDK.ADI.abc",
                           "LDK.ADI.bak",   "LDKLISTE.CSV", "ldk-alt-1.adi"};
        // Numbered alt and neu copies are named and stay where they are; LDK-alt-12 shows a number
        // of more than one digit.
        QTest::newRow("beiseitegelegt und daneben geschrieben")
            << QStringList{"LDK.ADI", "LDK-alt-1.ADI", "LDK-alt-12.ADI", "LDK-neu-1.ADI"}
            << QStringList() << QStringList{"LDK-alt-1.ADI", "LDK-alt-12.ADI", "LDK-neu-1.ADI"}
            << QStringList() << QStringList()
            << QStringList{"LDK-alt-1.ADI", "LDK-alt-12.ADI", "LDK-neu-1.ADI", "LDK.ADI"};
        // Only numbered beschaedigt and passt-nicht journals are named; the live LDK-Journal.KWJ
        // and the unnumbered one are not.
        QTest::newRow("beiseitegelegte Journale")
            << QStringList{"LDK.ADI", "LDK-Journal.KWJ", "LDK-Journal-beschaedigt.KWJ",
                           "LDK-Journal-passt-nicht-2.KWJ", "LDK-Journal-beschaedigt-1.KWJ"}
            << QStringList()
            << QStringList{"LDK-Journal-beschaedigt-1.KWJ", "LDK-Journal-passt-nicht-2.KWJ"}
            << QStringList() << QStringList()
            << QStringList{"LDK-Journal-beschaedigt-1.KWJ", "LDK-Journal-beschaedigt.KWJ",
                           "LDK-Journal-passt-nicht-2.KWJ", "LDK-Journal.KWJ", "LDK.ADI"};
        // A cut-off copy of the former log goes only with the mark of ours: the
        // others may be the user's own.
        QTest::newRow("abgebrochene Läufe")
            << QStringList{"LDK.ADI",
                           "LDK.ADI.a1B2c3",
                           "LDK-neu.ADI.Zz9Yy8",
                           "LDK-alt.ADI.unfertig-q0W9e8",
                           "LDK-alt.ADI.q0W9e8",
                           "LDK-alt.ADI.backup"}
            << QStringList{"LDK-Rettung.ADI.x1X2x3"} << QStringList()
            << QStringList{"LDK.ADI.a1B2c3", "LDK-neu.ADI.Zz9Yy8"}
            << QStringList{"heim/LDK-Rettung.ADI.x1X2x3"}
            << QStringList{"LDK-alt.ADI.backup", "LDK-alt.ADI.q0W9e8", "LDK-neu.ADI.Zz9Yy8",
                           "LDK.ADI", "LDK.ADI.a1B2c3"};
        // Without a log file or any file beside it, rescued copies in heim are still named.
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
        // s is built from the log path and the list of rescue folders; finding also removes
        // cut-off copies with our mark, as the bleibt check shows.
        const Seitendateien s = seitendateien("log/LDK.ADI", {"heim"});
        QCOMPARE(s.daneben, daneben);
        QCOMPARE(s.abgebrochen, abgebrochen);
        QCOMPARE(s.gerettet, gerettet);
        // Afterwards the log folder holds exactly bleibt, in name order; in the row of cut-off
        // runs, LDK-alt.ADI.unfertig-q0W9e8 is gone.
        QCOMPARE(QDir("log").entryList(QDir::Files, QDir::Name), bleibt);

        // The hint is empty just when s is, and quotes each named file in „“ with native
        // separators.
        const QString hinweis = seitenhinweis("log/LDK.ADI", s);
        QCOMPARE(hinweis.isEmpty(), s.leer());
        for (const QString& d : daneben + abgebrochen + gerettet)
            QVERIFY2(hinweis.contains("„" + QDir::toNativeSeparators(d) + "“"),
                     qPrintable(hinweis));
    }
    // Each kind of side file is read as another program's file; a journal
    // gives the QSOs its run appended.
    void lesen_data() {
        // datei is where the file is written, relative to the test folder; calls are the calls
        // expected from it, in order.
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("calls");
        QsoListe zwei;
        zwei.append({"DL1ABC", "K01", "München", "01.02.2023", "12:34", "70 cm", "SSB"});
        zwei.append({"DL2XYZ", "", "Ort", "02.02.2023", "00:01", "20 m", "CW"});
        const QByteArray eigen = geschrieben(zwei);
        const QStringList calls{"DL1ABC", "DL2XYZ"};
        QTest::newRow("beiseitegelegt") << "LDK-alt-1.ADI" << eigen << calls;
        QTest::newRow("daneben geschrieben") << "LDK-neu-1.ADI" << eigen << calls;
        QTest::newRow("gerettet") << "heim/LDK-Rettung-1.ADI" << eigen << calls;
        // The half record at the end still yields its call DL3HAL, though its LDK is cut short.
        QTest::newRow("abgebrochen, mit halbem Satz")
            << "LDK.ADI.a1B2c3" << eigen + "<CALL:6>DL3HAL <LDK:3>K0"
            << (calls + QStringList{"DL3HAL"});
        // Record 2 changes entry 1, which the run did not append, so it adds no QSO; records 1 and
        // 3 append at 5 and 6.
        QByteArray journal = kopfzeile(Journalkopf{true, 1, 2, 3, 4});
        journal += eintragzeile(1, {Aenderung::neu, 5, zwei.read(0)});
        journal += eintragzeile(2, {Aenderung::geaendert, 1, zwei.read(1)});
        journal += eintragzeile(3, {Aenderung::neu, 6, zwei.read(1)});
        QTest::newRow("Journal, passt nicht")
            << "LDK-Journal-passt-nicht-1.KWJ" << journal << QStringList{"DL1ABC", "DL2XYZ"};
        // Cutting the last three bytes tears record 3, so only record 1's call comes back.
        QTest::newRow("Journal, beschädigt")
            << "LDK-Journal-beschaedigt-1.KWJ" << journal.left(journal.size() - 3)
            << QStringList{"DL1ABC"};
    }
    void lesen() {
        QFETCH(QString, datei);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, calls);
        QVERIFY(schreibe(datei, bytes));
        const Fremddatei f = liesseitendatei(datei);
        QStringList ist;
        for (int i = 0; i < f.saetze(); ++i) ist << f.qso(i, f.ldkfeld()).call;
        QCOMPARE(ist, calls);
        // The first QSO must come back with every field, umlaut included, whatever the file kind.
        QCOMPARE(f.qso(0, f.ldkfeld()),
                 (Felder{"DL1ABC", "K01", "München", "01.02.2023", "12:34", "70 cm", "SSB"}));
    }

    // A file taken in goes into "übernommen" beside it, and the next start
    // no longer names it; a name taken there gets a number.
    void uebernommen() {
        QVERIFY(QDir().mkdir("log"));
        // Each file holds its own name, so its content later shows which file landed where.
        for (const char* d : {"LDK.ADI", "LDK-alt-1.ADI", "LDK-Journal-passt-nicht-1.KWJ"})
            QVERIFY(schreibe(QStringLiteral("log/") + d, d));
        QCOMPARE(legeuebernommen("log/LDK-alt-1.ADI"), QString("log/übernommen/LDK-alt-1.ADI"));
        QCOMPARE(legeuebernommen("log/LDK-Journal-passt-nicht-1.KWJ"),
                 QString("log/übernommen/LDK-Journal-passt-nicht-1.KWJ"));
        // With no rescue folders given, nothing is named any more once both files lie in
        // übernommen.
        QVERIFY(seitendateien("log/LDK.ADI", {}).leer());
        QCOMPARE(inhalt("log/übernommen/LDK-alt-1.ADI"), QByteArray("LDK-alt-1.ADI"));

        QVERIFY(schreibe("log/LDK-alt-1.ADI", "zweite"));
        // A second LDK-alt-1.ADI meets the name already taken in übernommen and gets -1 before the
        // extension; the first copy keeps its content.
        QCOMPARE(legeuebernommen("log/LDK-alt-1.ADI"), QString("log/übernommen/LDK-alt-1-1.ADI"));
        QCOMPARE(inhalt("log/übernommen/LDK-alt-1-1.ADI"), QByteArray("zweite"));
        QCOMPARE(inhalt("log/übernommen/LDK-alt-1.ADI"), QByteArray("LDK-alt-1.ADI"));

#ifdef Q_OS_LINUX
        QVERIFY(schreibe("log/LDK-neu-1.ADI", "neu"));
        // Held in an optional so the protection can end by reset before the file is read back.
        std::optional<Schreibschutz> schutz;
        schutz.emplace("log");
        if (!schutz->gesetzt()) QSKIP("Dieses Dateisystem kennt keinen Schreibschutz für Ordner");
        // With the log folder write-protected, moving fails with EAFehler and the file stays where
        // it was, with its content.
        QVERIFY_THROWS_EXCEPTION(EAFehler, legeuebernommen("log/LDK-neu-1.ADI"));
        schutz.reset();
        QCOMPARE(inhalt("log/LDK-neu-1.ADI"), QByteArray("neu"));
#endif
    }
};

QTEST_GUILESS_MAIN(TestSeitendateien)
#include "tst_seitendateien.moc"
