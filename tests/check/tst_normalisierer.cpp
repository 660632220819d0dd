/*
 * Tests the completion of typed dates and times, the upper-casing of word starts in locations, and
 * the today string; the day comes from uhr, which each test can set. Dates and times are completed
 * from their shape of digits and points only, pass through an 8-bit copy cut to 255 characters,
 * and are checked to be unchanged on a second pass. Word starts are tested three ways: the 8-bit
 * wortanfaenge with a length limit and a range error, standortkomplett on Unicode text, and
 * grossanfaenge without a limit or code page. cleanup resets the day after each test.
 */
#include "check/normalisierer.h"
#include "check/uhr.h"
#include "log/fehler.h"
#include "text/anfaenge.h"
#include "text/codepage.h"

#include <QTest>

namespace {

// A day in 2023 whose day and month differ from every typed one below, so
// that a completion that took them from today would show.
const QDate heute2023(2023, 6, 15);

}  // namespace

class TestNormalisierer : public QObject {
    Q_OBJECT
  private slots:
    // QTest calls cleanup after every test function. It passes an invalid QDate so that a day set
    // by one test is not left for the next.
    void cleanup() { uhr::setzeheute(QDate()); }

    void heutestringNimmtDieUhr_data() {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("führende Nullen") << QDate(2023, 3, 5) << "05.03.2023";
        QTest::newRow("Jahresende") << QDate(1999, 12, 31) << "31.12.1999";
        QTest::newRow("zweistellig") << QDate(2004, 10, 11) << "11.10.2004";
    }
    void heutestringNimmtDieUhr() {
        QFETCH(QDate, heute);
        QFETCH(QString, erwartet);
        uhr::setzeheute(heute);
        // The rows show the result as two-digit day, two-digit month and four-digit year.
        QCOMPARE(heutestring(QStringLiteral("dd.mm.yyyy")), erwartet);
    }

    void datumkomplett_data() {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("erwartet");
        const auto zeile = [](const char* name, const QString& getippt, const QString& erwartet,
                              QDate heute = heute2023) {
            QTest::newRow(name) << heute << getippt << erwartet;
        };
        // "12" is read as day 1, month 2; the year comes from today.
        zeile("d und m", "12", "01.02.2023");
        // "123" is read as day 12, month 3.
        zeile("ddm", "123", "12.03.2023");
        zeile("d.m", "1.2", "01.02.2023");
        zeile("ddmm", "0102", "01.02.2023");
        zeile("d.mm", "1.12", "01.12.2023");
        zeile("dd.m", "12.3", "12.03.2023");
        zeile("dd.mm", "01.02", "01.02.2023");
        // "01298" is read as day 01, month 2, year 98, which gives 1998.
        zeile("ddmyy", "01298", "01.02.1998");
        zeile("dd.mm.", "01.02.", "01.02.2023");
        zeile("d.m.yy", "1.2.23", "01.02.2023");
        // In 2023, a two-digit year below 50 goes to 20yy, and 50 or above goes to 19yy.
        zeile("yy 49", "1.2.49", "01.02.2049");
        zeile("yy 50", "1.2.50", "01.02.1950");
        zeile("ddmmyy", "010298", "01.02.1998");
        zeile("dd.m.yy", "01.2.23", "01.02.2023");
        zeile("d.mm.yy", "1.02.98", "01.02.1998");
        zeile("dd.mm.yy", "01.02.23", "01.02.2023");
        zeile("ddmmyyyy", "01022023", "01.02.2023");
        zeile("fertig", "01.02.2023", "01.02.2023");
        // Forms that are too short or unrecognised are returned as typed.
        zeile("ein Zeichen", "1", "1");
        zeile("leer", "", "");
        zeile("sieben ohne Punkt", "0102202", "0102202");
        // Digits are not checked: "ef" stands in the year's place, and 'e' ranks above '4', so the
        // century is 19.
        zeile("keine Ziffernprüfung", "ab.cd.ef", "ab.cd.19ef");

        // The deciding character of a two-digit year is compared by its 8-bit
        // code: a letter or an umlaut is above "4", a blank below.
        zeile("Buchstabe entscheidet", "1.2.a3", "01.02.19a3");
        zeile("Umlaut entscheidet", "1.2.ä3", "01.02.19ä3");
        zeile("Blank entscheidet", "1.2. 3", "01.02.20 3");
        // In "01249", the year is 49, and its deciding '4' gives 20.
        zeile("ddmyy mit 4", "01249", "01.02.2049");

        // The one-digit forms with typed points complete properly ...
        zeile("d.m.", "1.2.", "01.02.2023");
        zeile("d.mm.", "1.12.", "01.12.2023");
        zeile("dd.m.", "12.3.", "12.03.2023");
        zeile("d.m.yyyy", "1.2.2023", "01.02.2023");
        zeile("d.mm.yyyy", "1.02.2023", "01.02.2023");
        zeile("dd.m.yyyy", "01.2.2023", "01.02.2023");
        // A one-character day is padded with '0' even if it is a letter.
        zeile("d.mm.yyyy ohne Ziffernprüfung", "a.bc.defg", "0a.bc.defg");
        // ... and what would come out broken stays as typed for the check.
        zeile("dd.", "12.", "12.");
        zeile(".dd", ".12", ".12");
        zeile("d.", "1.", "1.");
        zeile("d..m", "1..2", "1..2");
        zeile("ddm.", "123.", "123.");
        zeile("d.m.y", "1.2.3", "1.2.3");
        zeile("dd.m.y", "12.3.4", "12.3.4");
        zeile("dd.mm.y", "12.34.5", "12.34.5");
        zeile("d.m.yy.y", "1.2.20.3", "1.2.20.3");
        zeile("d.m.yyyyy", "1.2.02023", "1.2.02023");
        zeile("d.mmm.yyy", "1.023.023", "1.023.023");
        zeile("d.mm.yy.y", "1.02.20.3", "1.02.20.3");
        zeile("dd.m.yyy.", "01.2.202.", "01.2.202.");
        zeile("ddd.m.yyy", "011.2.023", "011.2.023");
        // With the point after four characters, "0102.3" matches no form.
        zeile("Punkt entscheidet", "0102.3", "0102.3");

        // Only the year of today is used.
        zeile("anderes Jahrhundert", "1.2.23", "01.02.2123", QDate(2123, 1, 1));
        zeile("anderes Jahrhundert, 50", "1.2.50", "01.02.1950", QDate(2123, 1, 1));
        // Day and month are never taken from today: on 31.12.2031, "12" still gives 01.02.2031.
        zeile("anderes Jahr", "12", "01.02.2031", QDate(2031, 12, 31));

        // The 8-bit copy: cut to 255, characters the code page lacks are lost.
        zeile("zu lang", QString(300, u'1'), QString(255, u'1'));
        // 'Ł' is missing from the code page and becomes '?'. "1?2" is then read as day "1?" and
        // month 2.
        zeile("fehlendes Zeichen", "1Ł2", "1?.02.2023");
        zeile("Euro bleibt", "€.1", "0€.01.2023");
        // The decomposed u plus diaeresis becomes a single ü, and one character stays as typed.
        zeile("zerlegter Umlaut", QStringLiteral("u\u0308"), "ü");
    }
    void datumkomplett() {
        QFETCH(QDate, heute);
        QFETCH(QString, getippt);
        QFETCH(QString, erwartet);
        uhr::setzeheute(heute);
        // The :: prefix calls the free function rather than this slot of the same name.
        QCOMPARE(::datumkomplett(getippt), erwartet);
        // A second pass over a completed text changes nothing.
        QCOMPARE(::datumkomplett(erwartet), erwartet);
    }

    void zeitkomplett_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("erwartet");
        // Four characters hhmm get a colon in the middle.
        QTest::newRow("hhmm") << "1234"
                              << "12:34";
        QTest::newRow("h:mm") << "9:30"
                              << "09:30";
        QTest::newRow("h.mm") << "9.30"
                              << "09:30";
        QTest::newRow("hmm") << "930"
                             << "09:30";
        // A one-digit minute is not completed.
        QTest::newRow("h:m") << "9:3"
                             << "9:3";
        QTest::newRow("h.m") << "9.3"
                             << "9.3";
        QTest::newRow("hh") << "12"
                            << "12";
        QTest::newRow("hh:m") << "12:5"
                              << "12:5";
        QTest::newRow("hh.m") << "12.5"
                              << "12.5";
        QTest::newRow("hmm.") << "930."
                              << "930.";
        QTest::newRow(".hmm") << ".930"
                              << ".930";
        QTest::newRow("fertig") << "12:34"
                                << "12:34";
        QTest::newRow("fünf ohne Doppelpunkt") << "12345"
                                               << "12345";
        QTest::newRow("leer") << ""
                              << "";
        // Only the shape counts: "ab c" has four characters and becomes "ab" and " c".
        QTest::newRow("keine Ziffernprüfung") << "ab c"
                                              << "ab: c";
        QTest::newRow("Blank als Minute") << "9 3"
                                          << "09: 3";
        QTest::newRow("zu lang") << QString(300, u'9') << QString(255, u'9');
        // 'Ł' becomes '?', and "1?23" is then completed as hhmm.
        QTest::newRow("fehlendes Zeichen") << "1Ł23"
                                           << "1?:23";
    }
    void zeitkomplett() {
        QFETCH(QString, getippt);
        QFETCH(QString, erwartet);
        QCOMPARE(::zeitkomplett(getippt), erwartet);
        QCOMPARE(::zeitkomplett(erwartet), erwartet);
    }

    // One table for both: the 8-bit routine of the field and the Unicode one
    // of the file reader follow the same rule.
    void anfaenge_data() {
        // The same expectations are checked for the 8-bit routine, for standortkomplett and for
        // grossanfaenge.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Blanks") << "bad homburg vor der höhe"
                                << "Bad Homburg Vor Der Höhe";
        QTest::newRow("Bindestrich") << "garmisch-partenkirchen"
                                     << "Garmisch-Partenkirchen";
        // A blank, '-' and '.' start a new word, as the rows show; a comma, '/', '_', '(' and a
        // tab do not.
        QTest::newRow("Punkt") << "st.ingbert"
                               << "St.Ingbert";
        QTest::newRow("Komma trennt nicht") << "halle,saale"
                                            << "Halle,saale";
        // Only ASCII letters are raised: ü at the start stays lower case.
        QTest::newRow("Umlaut am Anfang") << "überlingen"
                                          << "überlingen";
        QTest::newRow("nichts wird klein") << "BERLIN"
                                           << "BERLIN";
        // Only the first letter changes; the rest keeps its case.
        QTest::newRow("Rest behält Fall") << "mcAllen"
                                          << "McAllen";
        QTest::newRow("leer") << ""
                              << "";
        QTest::newRow("ein Buchstabe") << "z"
                                       << "Z";
        // The letter after the second of two blanks is still raised.
        QTest::newRow("zwei Blanks") << "bad  ems"
                                     << "Bad  Ems";
        QTest::newRow("Trenner am Anfang") << "-a.b c"
                                           << "-A.B C";
        QTest::newRow("Trenner am Ende") << "ems-"
                                         << "Ems-";
        QTest::newRow("Umlaut nach Blank") << "ort öl-ähren"
                                           << "Ort öl-ähren";
        QTest::newRow("andere Zeichen") << "a/b_c(d\te"
                                        << "A/b_c(d\te";
        // '`' and '{', the ASCII neighbours of a and z, are not raised and do not start a word.
        QTest::newRow("Nachbarn von a und z") << "`x {y"
                                              << "`x {y";
    }
    void anfaenge() {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        // The text is converted to the code page, capitalised, and converted back.
        QCOMPARE(codepage::ausansi(wortanfaenge(codepage::zuansi(text))), erwartet);
        QCOMPARE(::standortkomplett(text), erwartet);
        QCOMPARE(grossanfaenge(text), erwartet);
    }

    // An empty expectation means: refused with the range error.
    void wortanfaengeGrenze_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        // a holds 255 letters. With one more, 256 are accepted, and 257 are refused.
        const QString a(255, u'a');
        QTest::newRow("256") << u'a' + a << u'A' + a;
        QTest::newRow("257") << u'a' + a + u'a' << QString();
        QTest::newRow("257, gross") << u'A' + a + u'a' << QString();
        // The limit counts the 8-bit text, after composition.
        QTest::newRow("zerlegt 257, 8-bit 256") << QStringLiteral("u\u0308") + a << u'ü' + a;
        // The smiley counts as two UTF-16 units, so the QString has 257, but it becomes a single
        // '?' in 8-bit, giving 256, which is accepted.
        QTest::newRow("Smiley 257, 8-bit 256") << QStringLiteral("\U0001F600") + a << u'?' + a;
        QTest::newRow("Umlaut dazu") << u'a' + a + u'ü' << QString();
    }
    void wortanfaengeGrenze() {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        const QByteArray bytes = codepage::zuansi(text);
        if (erwartet.isEmpty()) {
            // Both the 8-bit routine and standortkomplett must throw Bereichsfehler.
            QVERIFY_THROWS_EXCEPTION(Bereichsfehler, wortanfaenge(bytes));
            QVERIFY_THROWS_EXCEPTION(Bereichsfehler, ::standortkomplett(text));
        } else {
            QCOMPARE(codepage::ausansi(wortanfaenge(bytes)), erwartet);
            QCOMPARE(::standortkomplett(text), erwartet);
        }
    }

    void standortkomplett_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        // 'ó' is in the code page, while 'ł' and 'ź' become '?'. Because '?' is not a letter,
        // nothing after the '-' is raised.
        QTest::newRow("fehlende Zeichen") << "kraków-łódź"
                                          << "Kraków-?ód?";
        // After composition, the leading ü stays lower case, and "palenberg" is raised after the
        // '-'.
        QTest::newRow("zerlegter Umlaut")
            << QStringLiteral("u\u0308bach-palenberg") << "übach-Palenberg";
        QTest::newRow("Euro") << "€ ort"
                              << "€ Ort";
    }
    void standortkomplett() {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(::standortkomplett(text), erwartet);
    }

    void grossanfaengeOhneGrenze_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        // 2000 characters, far past the 8-bit limit, are still capitalised.
        QTest::newRow("lang") << QString("a b-").repeated(500) << QString("A B-").repeated(500);
        // The Unicode routine keeps characters that the code page lacks.
        QTest::newRow("außerhalb der Codepage") << "kraków-łódź"
                                                << "Kraków-łódź";
        QTest::newRow("Smiley") << QStringLiteral("\U0001F600 x") << QStringLiteral("\U0001F600 X");
    }
    void grossanfaengeOhneGrenze() {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(grossanfaenge(text), erwartet);
    }
};

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestNormalisierer)
#include "tst_normalisierer.moc"
