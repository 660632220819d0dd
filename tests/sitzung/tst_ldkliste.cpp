/*
 * Checks the district list along three paths: how ldkbekannt matches an entered code against each
 * line's text before its first semicolon, how ldkzeilen splits file bytes into lines and chooses
 * their decoding, and how ladeldkliste reads a file and reports a path it cannot read. A list
 * built from lines and one read from the same lines as a file must know the same codes, so the
 * matching rules hold for both. A final test loads the example list kept beside the sources and
 * checks its codes, a name through the code page and its marking line.
 */
#include "check/ldkbekannt.h"
#include "datei/dateiinhalt.h"
#include "log/fehler.h"
#include "sitzung/ldkliste.h"
#include "text/bytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

class TestLdkListe : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

  private slots:
    void initTestCase() { QVERIFY(ordner.isValid()); }

    // Codes match exactly: case, blanks and quotes count, the text after the first semicolon is
    // not part of the code, and a line without a semicolon has the empty code.
    void ldkbekannt_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("bekannt");
        QTest::newRow("AB;Name") << QStringList{"AB;Name"} << "AB" << true;
        QTest::newRow("AB ohne Semikolon") << QStringList{"AB"} << "AB" << false;
        QTest::newRow("AB ;Name, AB") << QStringList{"AB ;Name"} << "AB" << false;
        QTest::newRow("AB ;Name, mit Blank") << QStringList{"AB ;Name"} << "AB " << true;
        QTest::newRow("ab;Name") << QStringList{"ab;Name"} << "AB" << false;
        QTest::newRow("Anführung, bar") << QStringList{"\"AB\";Name"} << "AB" << false;
        QTest::newRow("Anführung, mit") << QStringList{"\"AB\";Name"} << "\"AB\"" << true;
        QTest::newRow("AB;Name;X;Y") << QStringList{"AB;Name;X;Y"} << "AB" << true;
        QTest::newRow("Rest nicht gelesen") << QStringList{"AB;Name;X;Y"} << "AB;Name" << false;
        QTest::newRow("Semikolon vorn") << QStringList{";AB"} << "AB" << false;
        QTest::newRow("nicht die erste Zeile")
            << QStringList{"", "CD;x", "AB", "AB;Name"} << "AB" << true;
        QTest::newRow("doppelt") << QStringList{"AB;1", "AB;2"} << "AB" << true;
        QTest::newRow("Teil eines Codes") << QStringList{"ABC;Name"} << "AB" << false;
        QTest::newRow("länger als der Code") << QStringList{"A;Name"} << "AB" << false;
        QTest::newRow("leere Liste") << QStringList{} << "AB" << false;
        // The empty code is that of a line without one, as the check reads
        // the lines; the check asks for it never.
        QTest::newRow("leerer Code, Zeile ohne Code") << QStringList{"AB;x", "CD"} << "" << true;
        QTest::newRow("leerer Code, jede Zeile mit") << QStringList{"AB;x"} << "" << false;
    }
    void ldkbekannt() {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, code);
        QFETCH(bool, bekannt);
        // The list built from the lines and the one parsed from the same lines, joined with CR LF
        // as Latin-1 bytes, must answer alike.
        QCOMPARE(::ldkbekannt(Kreisliste(zeilen), code), bekannt);
        // Read from a file, the list knows the same codes.
        const QByteArray datei = zeilen.join("\r\n").toLatin1();
        QCOMPARE(::ldkbekannt(ldkliste(datei), code), bekannt);
    }

    // CR, LF and CR LF each end a line, and LF CR counts as two ends; a final line end adds no
    // empty line, and no bytes give no lines. Without a byte order mark the bytes are read by the
    // code page, even where they would form valid UTF-8. With a UTF-8 or UTF-16 mark they are
    // decoded first, so line ends are looked for among characters, not bytes.
    void ldkzeilen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("CR LF") << b("AB;1\r\nCD;2\r\n") << QStringList{"AB;1", "CD;2"};
        QTest::newRow("LF") << b("AB;1\nCD;2\n") << QStringList{"AB;1", "CD;2"};
        QTest::newRow("CR") << b("AB;1\rCD;2\r") << QStringList{"AB;1", "CD;2"};
        QTest::newRow("ohne Schluss") << b("AB;1\r\nCD;2") << QStringList{"AB;1", "CD;2"};
        QTest::newRow("gemischt") << b("A\nB\rC\r\nD") << QStringList{"A", "B", "C", "D"};
        QTest::newRow("Leerzeile LF") << b("A\n\nB") << QStringList{"A", "", "B"};
        QTest::newRow("CR vor CR LF") << b("A\r\r\nB") << QStringList{"A", "", "B"};
        QTest::newRow("LF CR sind zwei") << b("A\n\rB") << QStringList{"A", "", "B"};
        QTest::newRow("nur ein Umbruch") << b("\r\n") << QStringList{""};
        QTest::newRow("Leerzeile am Schluss") << b("A\r\n\r\n") << QStringList{"A", ""};
        QTest::newRow("leer") << QByteArray() << QStringList{};
        QTest::newRow("Codepage") << b("AB;N\xFC\r\n\x80;Euro") << QStringList{"AB;Nü", "€;Euro"};
        QTest::newRow("UTF-8 ohne BOM ist Codepage") << b("N\xC3\xBC") << QStringList{"NÃ¼"};
        QTest::newRow("UTF-8 BOM") << b("\xEF\xBB\xBF"
                                        "AB;N\xC3\xBC\r\nCD;x")
                                   << QStringList{"AB;Nü", "CD;x"};
        QTest::newRow("nur BOM") << b("\xEF\xBB\xBF") << QStringList{};
        QTest::newRow("UTF-16 LE") << b("\xFF\xFE"
                                        "A\0B\0;\0\xFC\0\r\0\n\0C\0\n\0")
                                   << QStringList{"AB;ü", "C"};
        QTest::newRow("UTF-16 BE") << b("\xFE\xFF"
                                        "\0A\0B\0;\0\xFC\0\r\0\n\0C")
                                   << QStringList{"AB;ü", "C"};
        // Characters whose UTF-16 bytes look like line ends in the file.
        QTest::newRow("UTF-16 LE, 0A im Zeichen") << b("\xFF\xFE"
                                                       "A\0\x0A\x01"
                                                       "B\0")
                                                  << QStringList{QStringLiteral("A\u010AB")};
        QTest::newRow("UTF-16 BE, 0D 0A im Zeichen") << b("\xFE\xFF"
                                                          "\0A\x0D\x0A\0B")
                                                     << QStringList{QStringLiteral("A\u0D0AB")};
    }
    void ldkzeilen() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, zeilen);
        QCOMPARE(::ldkzeilen(bytes), zeilen);
    }

    void ladeldkliste_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("BOM und CR LF") << b("\xEF\xBB\xBF"
                                            "AB;Name\r\nCD;X\r\n")
                                       << QStringList{"AB;Name", "CD;X"};
        QTest::newRow("leer") << QByteArray() << QStringList{};
        // Longer than one read of the file.
        QStringList viele;
        QByteArray vielebytes;
        // Each line is built once and goes both into the expected list and, with CR LF, into the
        // file bytes, so both sides hold the same text.
        for (int i = 0; i < 20000; ++i) {
            viele << QStringLiteral("K%1;Kreis Nummer %1").arg(i);
            vielebytes += viele.last().toLatin1() + "\r\n";
        }
        QTest::newRow("groß") << vielebytes << viele;
    }
    void ladeldkliste() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, zeilen);
        const QString pfad = abgelegt(ordner, QStringLiteral("LDKLISTE.CSV"), inhalt);
        // The test takes an empty path as a failure to write the file.
        QVERIFY(!pfad.isEmpty());
        const Kreisliste geladen = ::ladeldkliste(pfad);
        QCOMPARE(geladen, Kreisliste(zeilen));
        // Besides equality, the count of lines must match, and the code of the first line, cut at
        // its first semicolon, must be known.
        QCOMPARE(geladen.zeilen(), zeilen.size());
        if (!zeilen.isEmpty()) QVERIFY(::ldkbekannt(geladen, zeilen.first().section(u';', 0, 0)));
    }

    // A missing file and a missing folder both give ENOENT; the temporary folder itself, given as
    // the path, gives EISDIR.
    void ladefehler_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("systemcode");
        QTest::newRow("fehlt") << "fehlt.csv" << ENOENT;
        QTest::newRow("Ordner fehlt") << "nirgends/LDKLISTE.CSV" << ENOENT;
        QTest::newRow("ist ein Ordner") << "" << EISDIR;
    }
    void ladefehler() {
        QFETCH(QString, name);
        QFETCH(int, systemcode);
        // An empty name stands for the temporary folder itself.
        const QString pfad = name.isEmpty() ? ordner.path() : ordner.filePath(name);
        try {
            ::ladeldkliste(pfad);
            QFAIL("kein E/A-Fehler");
        } catch (const EAFehler& fehler) {
            QCOMPARE(fehler.systemcode(), systemcode);
            // Besides the system code, the error's text must contain the full path given.
            QVERIFY2(fehler.text().contains(pfad), qPrintable(fehler.text()));
        }
    }

    // The example beside the sources: its codes are known, its names come
    // through the code page, and its marking line gives no code one could
    // enter (an empty district code is refused before the list is asked).
    void beispielliste() {
        // Found from the KW_TESTDATEN folder two levels up; a missing file fails with its path.
        const QString pfad = QStringLiteral(KW_TESTDATEN "/../../beispiele/LDKLISTE.CSV");
        QVERIFY2(QFile::exists(pfad), qPrintable("Beispieldatei fehlt: " + pfad));
        const Kreisliste liste = ::ladeldkliste(pfad);
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The raw bytes are split again so that the first line can be seen as it stands in the
        // file.
        const QString erste = ::ldkzeilen(datei.readAll()).value(0);
        QVERIFY2(erste.startsWith(";BEISPIEL"), qPrintable(erste));
        for (const char* code : {"K01", "K02", "K05"})
            QVERIFY2(::ldkbekannt(liste, QString::fromLatin1(code)), code);
        // nummer finds the code's entry and name gives its text, which must arrive with its umlaut
        // decoded by the code page.
        QCOMPARE(liste.name(liste.nummer(u"K02")), QStringLiteral("Beispielkreis Süd"));
        // The marking line starts with a semicolon, so the code it holds is the empty one, and
        // BEISPIEL is not known.
        QVERIFY(!::ldkbekannt(liste, u"BEISPIEL"));
    }
};

QTEST_APPLESS_MAIN(TestLdkListe)
#include "tst_ldkliste.moc"
