/*
 * Tests the CSV and HTML exports of a Stand and the file writer schreibesicher. A fixture with
 * awkward names and one QSO whose code is not in the list and whose mode carries a separator,
 * quotes and a control character is exported; the CSV is parsed back by a small semicolon reader
 * and compared with standkopf, standzellen, standfuss and summen, and the HTML is parsed as XML
 * and compared the same way. Further cases cover a filtered view, values a spreadsheet would run
 * as formulas, and writing that either replaces a file or throws EAFehler.
 */
#include "ausgabe/standexport.h"
#include "log/fehler.h"
#include "log/standtexte.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Names that a CSV or an HTML page must carry without breaking: the
// separator, quotes, markup, umlauts, a control character, blanks at an end.
const Kreisliste kreise(QStringList{"K01;Main-Taunus;Höchst", "K02;Sankt \"Goar\";B",
                                    "K03;Münster <Westf.> & Co", "K04; Leerzeichen "});

// Four QSOs: K01 on 20 m with SSB and CW, K03 on 40 m with CW, and one whose code <X&1> is not in
// the list and whose mode holds a semicolon, a quote and the control character 0x01; K02 and K04
// stay unworked.
Stand fixture() {
    QsoListe log;
    log.append({"DL1ABC", "K01", "", "", "", "20 m", "SSB"});
    log.append({"DL1ABC", "K01", "", "", "", "20 m", "CW"});
    log.append({"DL1ABC", "K03", "", "", "", "40 m", "CW"});
    log.append({"DL1ABC", "<X&1>", "", "", "", "40 m", QString("F;\"T8\x01")});
    Stand s(kreise, {"-", "20 m", "40 m"}, {"-", "CW", "SSB"});
    s.nimm(log);
    return s;
}

std::vector<int> allezeilen(const Stand& s) {
    // The rows under the empty filter; the tests compare every exported row against these.
    return standreihe(s, {});
}

// Splits CSV text into records of fields, as a spreadsheet reads it.
QList<QStringList> liescsv(const QString& text) {
    // Quoted fields may hold separators, CR and LF; a doubled quote inside quotes is one quote,
    // and only CR LF outside quotes ends a record, so a lone CR or LF stays in its field. Example:
    // a;"b""c" followed by CR LF gives the record {a, b"c}.
    QList<QStringList> zeilen;
    QStringList felder;
    QString feld;
    bool inquotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inquotes) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                feld += u'"';
                ++i;
            } else if (c == u'"') {
                inquotes = false;
            } else {
                feld += c;
            }
        } else if (c == u'"') {
            inquotes = true;
        } else if (c == u';') {
            // std::exchange hands the finished field over and leaves it empty for the next one.
            felder.append(std::exchange(feld, {}));
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            felder.append(std::exchange(feld, {}));
            zeilen.append(std::exchange(felder, {}));
            ++i;
        } else {
            feld += c;
        }
    }
    // Text that ends without CR LF still yields its last record; after a final CR LF both are
    // empty, so no blank record is added.
    if (!feld.isEmpty() || !felder.isEmpty()) zeilen.append(felder + QStringList{feld});
    return zeilen;
}

}  // namespace

class TestStandexport : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

  private slots:
    void initTestCase() { QVERIFY(ordner.isValid()); }

    void csvLiestSichZurueck() {
        const Stand s = fixture();
        const std::vector<int> reihe = allezeilen(s);
        const QByteArray bytes = standcsv({s, reihe, {}, QDate(2026, 12, 16)});
        // The UTF-8 byte order mark must stand exactly once, at the very start; the parser is fed
        // only the text after its three bytes.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!bytes.mid(3).contains("\xEF\xBB\xBF"));
        // Every line ends with CR LF; no LF stands alone.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QStringList> zeilen = liescsv(QString::fromUtf8(bytes.mid(3)));
        // Expected layout: header, one record per row of reihe, footer, an empty line (read as one
        // empty field), the title with the date as dd.MM.yyyy, then each sum on its own line; the
        // size check after them allows nothing more.
        QCOMPARE(zeilen.value(0), standkopf(s));
        for (size_t i = 0; i < reihe.size(); ++i)
            QCOMPARE(zeilen.value(qsizetype(i) + 1), standzellen(s, reihe[i], {}));
        qsizetype z = qsizetype(reihe.size()) + 1;
        QCOMPARE(zeilen.value(z++), standfuss(s, {}));
        QCOMPARE(zeilen.value(z++), QStringList{""});
        QCOMPARE(zeilen.value(z++), QStringList{"Stand zum Kreiswimpel vom 16.12.2026"});
        for (const QString& summe : summen(s)) QCOMPARE(zeilen.value(z++), QStringList{summe});
        QCOMPARE(zeilen.size(), z);
        // The names came through whole, quotes, umlauts and blanks included.
        QCOMPARE(zeilen.value(1).value(1), QString("Main-Taunus"));
        QCOMPARE(zeilen.value(2).value(1), QString("Sankt \"Goar\""));
        QCOMPARE(zeilen.value(3).value(1), QString("Münster <Westf.> & Co"));
        QCOMPARE(zeilen.value(4).value(1), QString(" Leerzeichen "));
    }

    // Only the rows of the view, under the title of its mode.
    void csvDerAnsicht() {
        const Stand s = fixture();
        const Standfilter cw{-1, 0};
        // The expected rows are just the fixture's entries without a CW QSO: K01 and K03 drop out,
        // while the unlisted <X&1> with its foreign mode stays.
        const std::vector<int> fehlende = standreihe(s, {cw, true});
        const QList<QStringList> zeilen =
            liescsv(QString::fromUtf8(standcsv({s, fehlende, cw, QDate(2026, 1, 2)}).mid(3)));
        QStringList codes;
        // Records 1 up to the row count hold the rows; column 0 is the code.
        for (qsizetype i = 1; i <= qsizetype(fehlende.size()); ++i) codes.append(zeilen[i][0]);
        QCOMPARE(codes, (QStringList{"K02", "K04", "<X&1>"}));
        // The title gains ", nur CW"; contains is used because the title stands after the footer
        // and the empty line.
        QVERIFY(zeilen.contains(QStringList{"Stand zum Kreiswimpel vom 02.01.2026, nur CW"}));
    }

    // A value that a spreadsheet would run as a formula is defused in the
    // CSV by a leading apostrophe, wherever it stands: a name, a code of
    // another program's file, a mode in a band cell. The HTML page keeps it.
    void csvFormeln_data() {
        // Leading =, +, -, @, tab and CR get an apostrophe; the same signs later in the value or
        // after a blank are left alone, and a value already starting with an apostrophe is not
        // prefixed again.
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("zelle");
        QTest::newRow("=") << "=HYPERLINK(\"x\")"
                           << "'=HYPERLINK(\"x\")";
        QTest::newRow("+") << "+49 30"
                           << "'+49 30";
        QTest::newRow("-") << "-Ost"
                           << "'-Ost";
        QTest::newRow("@") << "@SUMME"
                           << "'@SUMME";
        QTest::newRow("Tab") << "\tTab"
                             << "'\tTab";
        QTest::newRow("CR") << "\rCR"
                            << "'\rCR";
        QTest::newRow("in der Mitte") << "a=b+c"
                                      << "a=b+c";
        QTest::newRow("Blank davor") << " =1"
                                     << " =1";
        QTest::newRow("Apostroph") << "'=1"
                                   << "'=1";
    }
    void csvFormeln() {
        QFETCH(QString, wert);
        QFETCH(QString, zelle);
        // The value is the name of K01 and, in the second QSO, both the code outside the list and
        // the mode, so one CSV shows it in three places.
        const Kreisliste liste(QStringList{"K01;" + wert});
        Stand s(liste, {"-", "20 m"}, {"-", "CW"});
        QsoListe log;
        log.append({"DL1ABC", "K01", "", "", "", "20 m", "CW"});
        log.append({"DL1ABC", wert, "", "", "", "20 m", wert});
        s.nimm(log);
        const std::vector<int> reihe = allezeilen(s);
        const QList<QStringList> zeilen =
            liescsv(QString::fromUtf8(standcsv({s, reihe, {}, QDate(2026, 1, 2)}).mid(3)));
        QCOMPARE(zeilen.value(1).value(1), zelle);  // the name
        QCOMPARE(zeilen.value(2).value(0), zelle);  // the code outside the list
        QCOMPARE(zeilen.value(2).value(2), zelle);  // the band cell of its mode
        // The header must still name the band column that the mode's cell stands in.
        QVERIFY(zeilen.value(0).contains(QStringLiteral("20 m")));
        // In the HTML the value stays as it is, except that the test expects CR there as U+FFFD;
        // td number 1 is the name of K01.
        QXmlStreamReader xml(standhtml({s, reihe, {}, QDate(2026, 1, 2)}));
        QStringList zellen;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"td")
                zellen.append(xml.readElementText());
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(zellen.value(1), QString(wert).replace(u'\r', QChar::ReplacementCharacter));
    }

    void htmlIstWohlgeformt() {
        const Stand s = fixture();
        const std::vector<int> reihe = allezeilen(s);
        const QByteArray bytes = standhtml({s, reihe, {}, QDate(2026, 12, 16)});
        // Parsing with QXmlStreamReader holds the page to well-formed XML; an unclosed tag or a
        // bare ampersand shows up as the error checked after the loop.
        QXmlStreamReader xml(bytes);
        QList<QStringList> koerper;
        QStringList kopf;
        QStringList absaetze;
        QString teil;
        // Counts td cells of class ja, to be matched against the expected non-empty band cells.
        int volle = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            // teil remembers which table section is open, so that only tbody rows are collected
            // and only th cells of thead make the header.
            if (xml.isStartElement() &&
                (xml.name() == u"thead" || xml.name() == u"tbody" || xml.name() == u"tfoot"))
                teil = xml.name().toString();
            if (xml.isStartElement() && xml.name() == u"tr" && teil == u"tbody")
                koerper.append(QStringList{});
            if (xml.isStartElement() && xml.name() == u"td") {
                if (xml.attributes().value("class") == u"ja") ++volle;
                koerper.last().append(xml.readElementText());
            }
            if (xml.isStartElement() && xml.name() == u"th" && teil == u"thead")
                kopf.append(xml.readElementText());
            if (xml.isStartElement() && xml.name() == u"p") absaetze.append(xml.readElementText());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(kopf, standkopf(s));
        QStringList summe = summen(s);
        // The control character of the foreign mode is no XML; it shows as
        // the replacement character.
        summe.replaceInStrings(QString(QChar(1)), QString(QChar::ReplacementCharacter));
        QCOMPARE(absaetze, summe);
        QCOMPARE(koerper.size(), qsizetype(reihe.size()));
        int erwartetvoll = 0;
        for (size_t i = 0; i < reihe.size(); ++i) {
            QStringList erwartet = standzellen(s, reihe[i], {});
            // Cells from index vorspalten up to but not including the last two count when
            // non-empty; volle must reach the same total.
            for (qsizetype b = vorspalten; b < erwartet.size() - 2; ++b)
                if (!erwartet[b].isEmpty()) ++erwartetvoll;
            erwartet.replaceInStrings(QString(QChar(1)), QString(QChar::ReplacementCharacter));
            QCOMPARE(koerper[qsizetype(i)], erwartet);
        }
        QCOMPARE(volle, erwartetvoll);
        // The page must declare itself as HTML5 encoded in UTF-8.
        QVERIFY(bytes.startsWith("<!DOCTYPE html>"));
        QVERIFY(bytes.contains("<meta charset=\"utf-8\"/>"));
        // Self-contained: nothing is fetched from elsewhere.
        QVERIFY(!bytes.contains("src=") && !bytes.contains("href="));
    }

    void schreibtNeuOderGarNicht() {
        const QString datei = ordner.filePath("stand.csv");
        // The second write must replace the first, and the bytes come back unchanged, CR LF
        // included.
        schreibesicher(datei, "alt");
        schreibesicher(datei, "neu;1\r\n");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("neu;1\r\n"));
        const QString unmoeglich = ordner.filePath("fehlt/stand.csv");
        // A target in a missing folder throws EAFehler and leaves no file behind.
        QVERIFY_THROWS_EXCEPTION(EAFehler, schreibesicher(unmoeglich, "x"));
        QVERIFY(!QFile::exists(unmoeglich));
        // A folder in the place of the file: the error names it.
        try {
            schreibesicher(ordner.path(), "x");
            QFAIL("kein Fehler");
        } catch (const EAFehler& e) {
            QVERIFY2(e.text().contains(ordner.path()), qPrintable(e.text()));
        }
    }
};

QTEST_APPLESS_MAIN(TestStandexport)
#include "tst_standexport.moc"
