/*
 * Drives the entry logic of the QSO form without widgets: each click function takes an
 * Eingabestand, the typed fields, a Logbuch and the reference list, changes state and log, and
 * returns a Bild to show. Every test loads the same two QSOs, DL1ABC at index 0 and DK2BCD at
 * index 1, then clicks. uebergaenge checks one click from a given mode against the mode it leaves,
 * the snapshot, error number, heading, button caption, fields, log and listed indices; the other
 * tests follow a row of clicks or a bad index.
 */
#include "check/eingabeablauf.h"
#include "log/fehler.h"
#include "log/kreisliste.h"
#include "log/logbuch.h"

#include <QTest>

namespace {

const Felder dl1abc{"DL1ABC", "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"};
const Felder dk2bcd{"DK2BCD", "K02", "Hamburg", "15.03.2022", "09:30", "40 m", "CW"};
// df3cd is the QSO the tests type and save; its call, district, band and mode differ from both
// logged QSOs.
const Felder df3cd{"DF3CD", "K03", "Usingen", "01.02.2023", "09:05", "2 m", "FM"};
const Kreisliste referenz(QStringList{"K01;Erster", "K02;Zweiter", "K03;Dritter"});

enum class Klick { start, b1, suchen, aendern, loeschen };

// Index 0 is DL1ABC and index 1 is DK2BCD; the expected listings refer to these indices.
QsoListe zweiqsos() {
    QsoListe l;
    l.append(dl1abc);
    l.append(dk2bcd);
    return l;
}

QStringList calls(const Logbuch& l) {
    QStringList c;
    for (int i = 0; i < l.count(); ++i) c << l.read(i).call;
    return c;
}

// Maps a mode's text back to its Modus through modustext; an unknown text fails the test, and the
// return after qFail only satisfies the compiler, so the caller must check currentTestFailed.
Modus modusaus(const QString& text) {
    for (Modus m : {Modus::neu, Modus::speichern, Modus::aendern, Modus::suchen, Modus::loeschen})
        if (modustext(m) == text) return m;
    QTest::qFail(qPrintable("kein Modus heißt " + text), __FILE__, __LINE__);
    return Modus::neu;
}

// One entry point for every click kind; start refreshes the view as at program start with an empty
// caption, and zeile is used only by change and delete.
Bild klicke(Klick klick, Eingabestand& e, const QString& knopf, int zeile, const Felder& getippt,
            Logbuch& l) {
    switch (klick) {
        case Klick::start:
            return aktualisiere(e, QString(), getippt, l, referenz);
        case Klick::b1:
            return klickb1(e, knopf, getippt, l, referenz);
        case Klick::suchen:
            return klicksuchen(e, knopf, getippt, l, referenz);
        case Klick::aendern:
            return klickaendern(e, zeile, getippt, l, referenz);
        case Klick::loeschen:
            return klickloeschen(e, zeile, getippt, l, referenz);
    }
    // Reached only for a value outside the enum.
    return {};
}

// The clicks of a user in a row: "speichern DF3CD" saves that QSO, the
// others click without typing.
void klickefolge(Eingabestand& e, Logbuch& l, const QStringList& folge) {
    for (const QString& schritt : folge) {
        if (schritt == u"speichern DF3CD")
            klickb1(e, QStringLiteral("Speichern"), df3cd, l, referenz);
        if (schritt == u"speichern DL1ABC")
            klickb1(e, QStringLiteral("Speichern"), dl1abc, l, referenz);
        if (schritt == u"aendern") klickaendern(e, 0, {}, l, referenz);
        // OK resubmits the fields the state holds as snapshot, since this step types nothing of
        // its own.
        if (schritt == u"ok") klickb1(e, QStringLiteral("OK"), e.schnappschuss, l, referenz);
        if (schritt == u"suchen") klicksuchen(e, QStringLiteral("Speichern"), {}, l, referenz);
        if (schritt == u"loeschen") klickloeschen(e, 0, {}, l, referenz);
    }
}

}  // namespace

// Felder and Klick are declared as metatypes so that QFETCH can carry them as columns of test
// data.
Q_DECLARE_METATYPE(Felder)
Q_DECLARE_METATYPE(Klick)

// Every click of the entry area on a log of two QSOs: the mode it leaves,
// what the check said, the view, the fields, the log and its listing.
class TestEingabeablauf : public QObject {
    Q_OBJECT
  private slots:
    void uebergaenge_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<Klick>("klick");
        QTest::addColumn<QString>("knopf");  // caption of the main button at the click
        QTest::addColumn<int>("zeile");      // list index for a change or a deletion
        QTest::addColumn<Felder>("getippt");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<QString>("neuerknopf");
        QTest::addColumn<Felder>("felder");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<std::vector<int>>("zeilen");

        // Heading of the entry view after a completed action; several rows expect it.
        const QString neu = QStringLiteral("Neueintrag eines QSOs");
        const QStringList beide{"DL1ABC", "DK2BCD"};
        Felder ohnecall = df3cd;
        ohnecall.call.clear();
        Felder wiederholt = df3cd;
        wiederholt.ldk = "K01";
        wiederholt.band = "20 m";
        wiederholt.mode = "SSB";
        // Only the call filled, band and mode "-": OK stores it unchecked over index 0, as its row
        // shows.
        const Felder geaendert{"DL1XYZ", "", "", "", "", "-", "-"};
        // A search pattern with only the district K02 set; it matches DK2BCD alone, listed as
        // index 1.
        const Felder nachldk{"", "K02", "", "", "", "-", "-"};

        // zeilen lists log indices newest first: {1, 0} for the two loaded QSOs, {2, 1, 0} once
        // DF3CD is appended.
        QTest::newRow("Start") << "" << Klick::start << "" << 0 << Felder{} << "" << 0 << neu
                               << "Speichern" << Felder{} << beide << std::vector<int>{1, 0};
        QTest::newRow("Speichern hängt an")
            << "" << Klick::b1 << "Speichern" << 0 << df3cd << "speichern" << 0 << neu
            << "Speichern" << Felder{} << QStringList{"DL1ABC", "DK2BCD", "DF3CD"}
            << std::vector<int>{2, 1, 0};
        // A refused save keeps the mode, reports an error number, expects empty heading, caption
        // and listing, and leaves the log unchanged.
        QTest::newRow("Speichern ohne Call")
            << "speichern" << Klick::b1 << "Speichern" << 0 << ohnecall << "speichern" << 11 << ""
            << "" << Felder{} << beide << std::vector<int>{};
        // wiederholt puts DF3CD on K01, 20 m, SSB, which DL1ABC already holds, so the save is
        // refused with an error number of its own.
        QTest::newRow("Speichern, LDK schon auf Band und Mode")
            << "" << Klick::b1 << "Speichern" << 0 << wiederholt << "speichern" << 3 << ""
            << "" << Felder{} << beide << std::vector<int>{};
        // Changing index 1 fills the fields with DK2BCD and switches the caption to OK; the typed
        // DF3CD is kept only as snapshot.
        QTest::newRow("Ändern zeigt den QSO") << "" << Klick::aendern << "Speichern" << 1 << df3cd
                                              << "aendern" << 0 << "Ändern eines QSO"
                                              << "OK" << dk2bcd << beide << std::vector<int>{1, 0};
        QTest::newRow("OK überschreibt ungeprüft")
            << "aendern" << Klick::b1 << "OK" << 0 << geaendert << "" << 0 << neu << "Speichern"
            << Felder{} << QStringList{"DL1XYZ", "DK2BCD"} << std::vector<int>{1, 0};
        // Deleting index 0 leaves DK2BCD alone in the log, now listed as index 0.
        QTest::newRow("Löschen") << "" << Klick::loeschen << "Speichern" << 0 << df3cd << "loeschen"
                                 << 0 << neu << "Speichern" << Felder{} << QStringList{"DK2BCD"}
                                 << std::vector<int>{0};
        // Switching to search from save leaves the log at two QSOs, though DF3CD was typed.
        QTest::newRow("Suchen-Link speichert nicht")
            << "speichern" << Klick::suchen << "Speichern" << 0 << df3cd << "suchen" << 0
            << "QSO suchen"
            << "suchen" << Felder{} << beide << std::vector<int>{1, 0};
        QTest::newRow("Suche listet Treffer, älteste zuerst")
            << "suchen" << Klick::b1 << "suchen" << 0 << nachldk << "" << 0 << neu << "Speichern"
            << Felder{} << beide << std::vector<int>{1};
        QTest::newRow("Suchen-Link im Ändern")
            << "aendern" << Klick::suchen << "OK" << 0 << df3cd << "suchen" << 0 << "QSO suchen"
            << "suchen" << Felder{} << beide << std::vector<int>{1, 0};
    }
    void uebergaenge() {
        QFETCH(QString, vorher);
        QFETCH(Klick, klick);
        QFETCH(QString, knopf);
        QFETCH(int, zeile);
        QFETCH(Felder, getippt);
        QFETCH(QString, nachher);
        QFETCH(int, fehler);
        QFETCH(QString, ueberschrift);
        QFETCH(QString, neuerknopf);
        QFETCH(Felder, felder);
        QFETCH(QStringList, log);
        QFETCH(std::vector<int>, zeilen);
        Logbuch l;
        l.uebernimm(zweiqsos(), nullptr);
        Eingabestand e;
        e.modus = modusaus(vorher);
        // modusaus reports an unknown text through qFail, which does not leave this function, so
        // the test returns here itself.
        if (QTest::currentTestFailed()) return;

        const Bild bild = klicke(klick, e, knopf, zeile, getippt, l);

        QCOMPARE(modustext(e.modus), nachher);
        // Every click records the typed fields as snapshot, whatever mode it leaves.
        QCOMPARE(e.schnappschuss, getippt);
        QCOMPARE(bild.fehler, fehler);
        QCOMPARE(bild.ansicht.ueberschrift, ueberschrift);
        QCOMPARE(bild.ansicht.knopf, neuerknopf);
        QCOMPARE(bild.felder, felder);
        QCOMPARE(calls(l), log);
        QCOMPARE(bild.zeilen, zeilen);
    }

    // The overwritten QSO takes all seven fields in their places.
    void okSchreibtAlleFelder() {
        Logbuch l;
        l.uebernimm(zweiqsos(), nullptr);
        Eingabestand e;
        klickaendern(e, 1, {}, l, referenz);
        klickb1(e, QStringLiteral("OK"), df3cd, l, referenz);
        // Index 1, the changed QSO, takes every field of DF3CD; index 0 must be untouched.
        QCOMPARE(l.read(1),
                 (TQSO{0, "DF3CD", "K03", "Usingen", "01.02.2023", "09:05", "2 m", "FM"}));
        QCOMPARE(l.read(0),
                 (TQSO{0, "DL1ABC", "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"}));
    }

    // What the key for the last QSO's date, band and mode brings after a
    // row of clicks: an empty date stands for nothing.
    void vomletzten_data() {
        QTest::addColumn<QStringList>("folge");
        QTest::addColumn<Felder>("werte");
        const Felder vondf3cd{{}, {}, {}, "01.02.2023", {}, "2 m", "FM"};
        QTest::newRow("vor dem ersten Speichern") << QStringList{} << Felder{};
        // Deleting straight away: the QSOs read into the log never supply values.
        QTest::newRow("gelesenes Log zählt nicht") << QStringList{"loeschen"} << Felder{};
        QTest::newRow("gespeichert") << QStringList{"speichern DF3CD"} << vondf3cd;
        // The second save is refused, since DL1ABC already holds K01 on 20 m SSB, so the values
        // are still those of DF3CD.
        QTest::newRow("abgelehnt")
            << QStringList{"speichern DF3CD", "speichern DL1ABC"} << vondf3cd;
        QTest::newRow("beim Ändern nichts")
            << QStringList{"speichern DF3CD", "aendern"} << Felder{};
        // During a change nothing is brought; once OK ends it, DF3CD's values come back, because a
        // changed QSO does not count as saved.
        QTest::newRow("Ändern zählt nicht")
            << QStringList{"speichern DF3CD", "aendern", "ok"} << vondf3cd;
        QTest::newRow("beim Suchen nichts") << QStringList{"speichern DF3CD", "suchen"} << Felder{};
        QTest::newRow("nach dem Löschen") << QStringList{"speichern DF3CD", "loeschen"} << vondf3cd;
    }
    void vomletzten() {
        QFETCH(QStringList, folge);
        QFETCH(Felder, werte);
        Logbuch l;
        l.uebernimm(zweiqsos(), nullptr);
        Eingabestand e;
        // The state is first refreshed as at program start, before the clicks follow.
        aktualisiere(e, QString(), {}, l, referenz);
        klickefolge(e, l, folge);
        // The qualifier picks the global vomletzten, not this slot of the same name.
        const std::optional<Felder> gebracht = ::vomletzten(e);
        QCOMPARE(gebracht.has_value(), !werte.datum.isEmpty());
        if (gebracht) QCOMPARE(*gebracht, werte);
    }

    // A chosen index that is no longer in the log raises the range error and
    // leaves the log as it was.
    void geloeschterIndexIstBereichsfehler() {
        Logbuch l;
        l.uebernimm(zweiqsos(), nullptr);
        Eingabestand e;
        // Index 2 is one past the last of the two QSOs; the log is then compared with its first
        // state to show nothing was removed.
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler, klickloeschen(e, 2, {}, l, referenz));
        QCOMPARE(calls(l), (QStringList{"DL1ABC", "DK2BCD"}));
    }
};

QTEST_APPLESS_MAIN(TestEingabeablauf)
#include "tst_eingabeablauf.moc"
