/*
 * Tests that pruefeqso returns the expected code for each entry and that pruefmeldung maps each
 * code to its text and input field. Every row starts from a default Eintrag that passes, changes
 * only the fields it names, and is checked against a fixed four-QSO log and a four-district
 * reference list. The rows fix the order of the tests: empty fields (11–17), then lengths (21–26),
 * then the year (2), the district (1) and the repeat (3); the earliest failing test decides the
 * code. The caption "OK" skips every test, and codes without a message give a null pointer.
 */
#include "check/pruefung.h"
#include "log/kreisliste.h"
#include "log/qsoliste.h"

#include <QTest>

namespace {

// One entry of the seven fields and the button caption; by default one that
// passes every test against the log and the reference list below.
struct Eintrag {
    QString call = "DL1ABC";
    QString ldk = "K02";
    QString datum = "01.02.2023";
    QString zeit = "12:34";
    QString band = "20 m";
    QString mode = "SSB";
    QString standort = "Bad Homburg";
    QString B1 = "Speichern";
};

// Built anew on each call, so no row can change the log that another row sees; the third QSO's
// district, K99, appears in no reference entry.
QsoListe logbuch() {
    QsoListe l;
    l.append({"DL1AAA", "K01", "Erstort", "01.02.2023", "12:34", "20 m", "SSB"});
    l.append({"DL2BBB", "K03", "Zweitort", "02.02.2023", "13:00", "40 m", "CW"});
    // Read from a file, not in the reference list.
    l.append({"DL3CCC", "K99", "Drittort", "03.02.2023", "14:00", "20 m", "SSB"});
    l.append({"DL4DDD", "K04", "Viertort", "04.02.2023", "15:00", "2 m", "FM"});
    return l;
}

// Each entry is "district;name"; the row "LDK mit Name" shows that the whole entry string does not
// count as a district.
const QStringList referenz = {"K01;Erster", "K02;Zweiter", "K03;Dritter", "K04;Vierter"};

int pruefe(const Eintrag& e, const QStringList& ldkliste) {
    return pruefeqso(e.call, e.ldk, e.datum, e.zeit, e.band, e.mode, e.standort, e.B1, logbuch(),
                     Kreisliste(ldkliste));
}

}  // namespace

// Needed so that QTest::addColumn and QFETCH can carry Eintrag and Eingabefeld values.
Q_DECLARE_METATYPE(Eintrag)
Q_DECLARE_METATYPE(Eingabefeld)

class TestPruefung : public QObject {
    Q_OBJECT
  private slots:
    void pruefeqso_data() {
        QTest::addColumn<Eintrag>("eintrag");
        QTest::addColumn<int>("code");
        // Designated initializers keep the defaults for every unnamed field, so a row differs from
        // the passing entry only where it says.
        const auto zeile = [](const char* name, const Eintrag& e, int code) {
            QTest::newRow(name) << e << code;
        };
        // Passes because K02 is in the reference list, is absent from the log, and the year 2023
        // is not before 2004.
        zeile("passt", {}, 0);

        // Completeness, in field order; only length 0 is empty.
        zeile("alles leer",
              {.call = "",
               .ldk = "",
               .datum = "",
               .zeit = "",
               .band = "",
               .mode = "",
               .standort = ""},
              11);
        // Both date and place are empty; the date comes first in field order, so its code 13 wins.
        zeile("Datum und Ort leer", {.datum = "", .standort = ""}, 13);
        zeile("LDK leer", {.ldk = ""}, 12);
        zeile("Zeit leer", {.zeit = ""}, 14);
        zeile("Band ohne Wahl", {.band = ""}, 15);
        zeile("Mode ohne Wahl", {.mode = ""}, 16);
        zeile("Ort leer", {.standort = ""}, 17);
        // A two-character call would fail its length test, but the empty mode gives 16, so every
        // empty test runs before any length test.
        zeile("Leere vor Länge", {.call = "DL", .mode = ""}, 16);
        // Blanks count as content: only length 0 is empty.
        zeile("Blanks sind nicht leer", {.call = "    ", .standort = " "}, 0);

        // Lengths, in their order; nothing is trimmed, no character tested.
        zeile("Call 3", {.call = "DL1"}, 21);
        zeile("Call 4", {.call = "DL1A"}, 0);
        // The leading blank is counted: " DL" has three characters and fails like "DL1".
        zeile("Call 3 mit Blank vorn", {.call = " DL"}, 21);
        zeile("Call vor Datum", {.call = "DL1", .datum = "01.02.23"}, 21);
        // The default "01.02.2023" has ten characters; eight and eleven both fail, and so does a
        // trailing blank.
        zeile("Datum 8", {.datum = "01.02.23"}, 23);
        zeile("Datum 11", {.datum = "01.02.20234"}, 23);
        zeile("Datum mit Blank hinten", {.datum = "01.02.2023 "}, 23);
        zeile("Datum vor Zeit", {.datum = "1.2.2023", .zeit = "1234"}, 23);
        zeile("Zeit 4", {.zeit = "1234"}, 24);
        zeile("Zeit 6", {.zeit = "12:345"}, 24);
        zeile("Zeit vor Band", {.zeit = "1234", .band = "-"}, 24);
        zeile("Band -", {.band = "-"}, 25);
        zeile("Band 2 m", {.band = "2 m"}, 0);
        zeile("Band vor Mode", {.band = "-", .mode = "-"}, 25);
        zeile("Mode -", {.mode = "-"}, 26);
        zeile("Mode CW", {.mode = "CW"}, 0);
        // A year before 2004 would give 2, but the mode length fails first with 26.
        zeile("Länge vor Jahr", {.datum = "31.12.2003", .mode = "-"}, 26);

        // The year as text, by character code, before the district.
        zeile("31.12.2003", {.datum = "31.12.2003"}, 2);
        zeile("01.01.2004", {.datum = "01.01.2004"}, 0);
        zeile("Jahr 1999", {.datum = "01.01.1999"}, 2);
        zeile("Jahr 0999", {.datum = "01.01.0999"}, 2);
        // The year is compared as text: 'a' (97) sorts after '0' (48), so "2a00" is not before
        // "2004".
        zeile("Jahr 2 und Buchstabe", {.datum = "01.01.2a00"}, 0);
        zeile("Jahr 200 und Buchstabe", {.datum = "01.01.200A"}, 0);
        // A blank (32) and a dash (45) sort before '0' (48), so these years count as too early.
        zeile("Blank im Jahr", {.datum = "01.01.2 99"}, 2);
        zeile("Strich im Jahr", {.datum = "01.01.2-99"}, 2);
        zeile("Tag und Monat ungeprüft", {.datum = "99.99.2023"}, 0);
        zeile("Jahr vor LDK", {.ldk = "XX", .datum = "31.12.2003"}, 2);

        // The district exactly as the reference list writes it.
        zeile("LDK unbekannt", {.ldk = "K05"}, 1);
        zeile("LDK klein", {.ldk = "k02"}, 1);
        zeile("LDK mit Blank", {.ldk = "K02 "}, 1);
        zeile("LDK Teil", {.ldk = "K0"}, 1);
        zeile("LDK mit Name", {.ldk = "K02;Zweiter"}, 1);
        // K99 is in the log but not in the reference list, so the district test answers before the
        // repeat test.
        zeile("LDK vor Wiederholung", {.ldk = "K99"}, 1);

        // The repeat test looks at district, band and mode only.
        zeile("wiederholt", {.ldk = "K01"}, 3);
        zeile("wiederholt, alles andere neu",
              {.call = "DK9ZZZ",
               .ldk = "K01",
               .datum = "24.12.2024",
               .zeit = "23:59",
               .standort = "Anderswo"},
              3);
        zeile("anderer Mode", {.ldk = "K01", .mode = "CW"}, 0);
        zeile("anderes Band", {.ldk = "K01", .band = "40 m"}, 0);
        // Band and mode are compared exactly, with no change of case and no trimming.
        zeile("Mode anders geschrieben", {.ldk = "K01", .mode = "ssb"}, 0);
        zeile("Band mit Blank", {.ldk = "K01", .band = "20 m "}, 0);
        zeile("im Log weiter hinten", {.ldk = "K03", .band = "40 m", .mode = "CW"}, 3);
        zeile("letztes im Log", {.ldk = "K04", .band = "2 m", .mode = "FM"}, 3);
        // The band and mode match DL2BBB's QSO but not the K04 QSO, so all three must match in one
        // QSO.
        zeile("Band und Mode eines anderen", {.ldk = "K04", .band = "40 m", .mode = "CW"}, 0);

        // "OK" stores a change as typed.
        zeile("OK, alles leer",
              {.call = "",
               .ldk = "",
               .datum = "",
               .zeit = "",
               .band = "",
               .mode = "",
               .standort = "",
               .B1 = "OK"},
              0);
        zeile("OK, vor 2004", {.datum = "31.12.2003", .B1 = "OK"}, 0);
        zeile("OK, unbekannt", {.ldk = "K05", .B1 = "OK"}, 0);
        zeile("OK, wiederholt", {.ldk = "K01", .B1 = "OK"}, 0);
        // Only the exact caption "OK" skips the tests; a different case or a trailing blank does
        // not.
        zeile("ok klein ist kein OK", {.call = "", .B1 = "ok"}, 11);
        zeile("OK mit Blank ist kein OK", {.ldk = "K01", .B1 = "OK "}, 3);
        zeile("ohne Beschriftung", {.call = "", .B1 = ""}, 11);
    }
    void pruefeqso() {
        QFETCH(Eintrag, eintrag);
        QFETCH(int, code);
        QCOMPARE(pruefe(eintrag, referenz), code);
    }

    // With an empty reference list every district is unknown, which hides a repeat, while the year
    // test still runs first.
    void leereReferenzliste_data() {
        QTest::addColumn<Eintrag>("eintrag");
        QTest::addColumn<int>("code");
        QTest::newRow("sonst gültig") << Eintrag{} << 1;
        QTest::newRow("auch eine Wiederholung") << Eintrag{.ldk = "K01"} << 1;
        QTest::newRow("Jahr kommt vorher") << Eintrag{.datum = "31.12.2003"} << 2;
        QTest::newRow("OK") << Eintrag{.B1 = "OK"} << 0;
    }
    void leereReferenzliste() {
        QFETCH(Eintrag, eintrag);
        QFETCH(int, code);
        QCOMPARE(pruefe(eintrag, {}), code);
    }

    void pruefmeldung_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Eingabefeld>("feld");
        const auto zeile = [](int code, const char* text, Eingabefeld feld) {
            QTest::addRow("%d", code) << code << QString::fromUtf8(text) << feld;
        };
        zeile(1, "LDK unbekannt", Eingabefeld::eldk);
        zeile(2, "Datum vor 01.01.2004", Eingabefeld::edatum);
        zeile(3, "LDK bereits auf Band/Mode", Eingabefeld::eldk);
        zeile(11, "kein Call angegeben", Eingabefeld::ecall);
        zeile(12, "kein LDK angegeben", Eingabefeld::eldk);
        zeile(13, "kein Datum angegeben", Eingabefeld::edatum);
        zeile(14, "keine Zeit angegeben", Eingabefeld::ezeit);
        zeile(15, "kein Band angegeben", Eingabefeld::eband);
        zeile(16, "kein Mode angegeben", Eingabefeld::emode);
        zeile(17, "kein QTH angegeben", Eingabefeld::estandort);
        zeile(21, "Call nicht ok", Eingabefeld::ecall);
        zeile(23, "Datum nicht ok", Eingabefeld::edatum);
        zeile(24, "Zeit nicht ok", Eingabefeld::ezeit);
        zeile(25, "Band nicht ok", Eingabefeld::eband);
        zeile(26, "Mode nicht ok", Eingabefeld::emode);
    }
    void pruefmeldung() {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(Eingabefeld, feld);
        // The global scope is needed because the slot of the same name hides the free function.
        const Pruefmeldung* m = ::pruefmeldung(code);
        QVERIFY(m);
        QCOMPARE(m->code, code);
        // Converted from UTF-16 so that the stored text can be compared with the UTF-8 literal of
        // the row.
        QCOMPARE(QString::fromUtf16(m->text), text);
        QCOMPARE(m->feld, feld);
    }

    void keineMeldung_data() {
        QTest::addColumn<int>("code");
        // 0 is the passing result; 4, 22 and 27 fall into gaps between the numbered codes, and -1
        // is below every code.
        for (int code : {0, 4, 22, 27, -1}) QTest::addRow("%d", code) << code;
    }
    void keineMeldung() {
        QFETCH(int, code);
        QCOMPARE(::pruefmeldung(code), nullptr);
    }
};

// The tests need no application object, so none is created.
QTEST_APPLESS_MAIN(TestPruefung)
#include "tst_pruefung.moc"
