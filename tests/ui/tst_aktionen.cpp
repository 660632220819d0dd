/*
 * Drives the main window through the bediener helpers as a user would: typing into fields, picking
 * list items, clicking buttons and rows. It then checks the log list of the session, the grid, the
 * captions, the mode and any message box. Each test builds its own Testfenster and starts it on a
 * given log. The grid shows the newest QSO in row 1, numbered with the count, while the session
 * keeps the QSOs oldest first, so grid row 1 is session index count-1. The date the program takes
 * as today is fixed for the whole run.
 */
#include "bediener.h"
#include "check/uhr.h"

#include <QTest>

using namespace bediener;

namespace {

// The entries are typed the way a user would type them. z1 to z3 are the grid rows after
// completion: call in capitals, "1.2.23" as "01.02.2023", "930" as "09:30".
const Eingabe q1{"dl1abc", "k01", "bad homburg", "1.2.23", "1234", "20 m", "SSB"};
const Eingabe q2{"dk2bcd", "k02", "hamburg", "15.3.22", "930", "40 m", "CW"};
const Eingabe q3{"df3cd", "k03", "usingen", "1.2.23", "905", "2 m", "FM"};
const QString z1 = "1|DL1ABC|K01|Bad Homburg|01.02.2023|12:34|20 m|SSB";
const QString z2 = "2|DK2BCD|K02|Hamburg|15.03.2022|09:30|40 m|CW";
const QString z3 = "3|DF3CD|K03|Usingen|01.02.2023|09:05|2 m|FM";
// The empty form: five empty text fields and "-" as the first item of both lists, which
// startMitLeeremLog shows to be index 0.
const QStringList leer{"", "", "", "", "", "-", "-"};
// The fields after Ändern loads the QSO of z2.
const QStringList feldervonz2{"DK2BCD", "K02", "Hamburg", "15.03.2022", "09:30", "40 m", "CW"};

// A log entry with a fixed place, date and time, so the tests only vary call, district, band and
// mode.
TQSO qso(const QString& call, const QString& ldk = "K01", const QString& band = "20 m",
         const QString& mode = "SSB") {
    return {0, call, ldk, "Ort", "01.02.2023", "12:34", band, mode};
}

// The calls in the session's order (oldest first), read past the grid, so a check does not depend
// on what the grid shows.
QStringList calls(const Testfenster& f) {
    QStringList ergebnis;
    for (int i = 0; i < f.sitzung().count(); ++i) ergebnis << f.sitzung().read(i).call;
    return ergebnis;
}

}  // namespace

class TestAktionen : public QObject {
    Q_OBJECT
  private slots:
    // Every test sees the same today. The null date at the end hands the clock back.
    void initTestCase() { uhr::setzeheute(QDate(2023, 6, 15)); }
    void cleanupTestCase() { uhr::setzeheute(QDate()); }

    void startMitLeeremLog() {
        Testfenster f;
        QVERIFY(starte(f));
        QCOMPARE(zeilen(f), QStringList());
        const QStringList kopf{"  lfd.Nr", "  Call", "  LDK",  "  Standort",
                               "  Datum",  "  UTC",  "  Band", "  Mode"};
        for (int s = 0; s < kopf.size(); ++s)
            QCOMPARE(f.grid->model()->headerData(s, Qt::Horizontal).toString(), kopf.at(s));
        // The grid has a fixed 999 rows even when the log is empty; zeilen stops at the first
        // blank row.
        QCOMPARE(f.grid->model()->rowCount(), 999);
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( 0 QSO )"));
        QCOMPARE(f.pcaptionoben->text(), QStringLiteral("Neueintrag eines QSOs"));
        QCOMPARE(f.btnb1->text(), QStringLiteral("Speichern"));
        QVERIFY(f.lsuchen->isVisible());
        QCOMPARE(felder(f), leer);
        QCOMPARE(f.eband->currentIndex(), 0);
        QCOMPARE(f.emode->currentIndex(), 0);
        // Row 1 is current from the start, even with nothing in it.
        QCOMPARE(aktuellezeile(f), 1);
        QCOMPARE(modustext(f.eingabe().modus), QString());
    }

    // An error while the log file was read leaves the QSOs read before it in
    // the log list and the first view unbuilt; the user's first action lists
    // them all with their count. Ändern and Löschen find no QSO in a grid
    // that shows none.
    void ersteAktionNachLesefehler_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("anzahl");
        // Three QSOs are read, so the list shows C as 3 at the top, down to A as 1. Speichern adds
        // the typed q1 on top as number 4.
        QTest::newRow("Eintrag suchen")
            << "lsuchen" << QStringList{"3|C", "2|B", "1|A"} << "( 3 QSO )";
        QTest::newRow("Speichern")
            << "btnb1" << QStringList{"4|DL1ABC", "3|C", "2|B", "1|A"} << "( 4 QSO )";
        QTest::newRow("Ändern") << "btnaendern" << QStringList{} << "( 0 QSO )";
        QTest::newRow("Löschen") << "btnloeschen" << QStringList{} << "( 0 QSO )";
    }
    void ersteAktionNachLesefehler() {
        QFETCH(QString, knopf);
        QFETCH(QStringList, liste);
        QFETCH(QString, anzahl);
        Testfenster f;
        QsoListe qsos;
        for (const QString call : {"A", "B", "C"})
            qsos.append({call, "K02", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
        // aktualisieren is left out on purpose: the session holds QSOs the first view has not
        // shown. The next check confirms this with a caption of 0.
        f.sitzung().beginne(Kreisliste(ldkliste()), std::move(qsos), Logstand::keinedatei());
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( 0 QSO )"));
        // Speichern only gets past the check with valid input, so q1 is typed first.
        if (knopf == u"btnb1") SCHRITT(gibein(f, q1));
        SCHRITT(bediene(f, steuerelement(f, knopf)));
        QCOMPARE(zeilen(f, 2), liste);
        QCOMPARE(f.pcaptionliste->text(), anzahl);
        // Ändern and Löschen find no QSO in the empty grid, so the log stays at 3.
        QCOMPARE(f.sitzung().count(), knopf == u"btnb1" ? 4 : 3);
    }

    // Every view and every action from it, reached from an empty start by
    // saving two QSOs through the window.
    void ansichtenUndAktionen_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("modus");
        QTest::addColumn<QString>("oben");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("suchensichtbar");
        QTest::addColumn<QStringList>("danach");
        QTest::addColumn<QStringList>("liste");
        // Row 2 of the grid is z1 (the older QSO). A change of it with the call "dl1xyz" therefore
        // becomes z1neu at the same number 1.
        const QString neu = "Neueintrag eines QSOs";
        const QString aendern = "Ändern eines QSO";
        const QString suchen = "QSO suchen";
        const QString z1neu = "1|DL1XYZ|K01|Bad Homburg|01.02.2023|12:34|20 m|SSB";
        const QString z2treffer = "2|DK2BCD|K02|Hamburg|15.03.2022|09:30|40 m|CW";

        // A save from the new view puts q3 on top as number 3, above the two saved before.
        QTest::newRow("neu, Speichern")
            << "neu"
            << "b1"
            << "speichern" << neu << "Speichern" << true << leer << QStringList{z3, z2, z1};
        QTest::newRow("neu, Eintrag suchen")
            << "neu"
            << "lsuchen"
            << "suchen" << suchen << "suchen" << false << leer << QStringList{z2, z1};
        QTest::newRow("neu, Ändern")
            << "neu"
            << "aendern"
            << "aendern" << aendern << "OK" << true << feldervonz2 << QStringList{z2, z1};
        // Löschen acts on row 1, which is z2, and leaves only z1.
        QTest::newRow("neu, Löschen")
            << "neu"
            << "loeschen"
            << "loeschen" << neu << "Speichern" << true << leer << QStringList{z1};
        QTest::newRow("ändern, OK")
            << "aendern"
            << "b1"
            << "" << neu << "Speichern" << true << leer << QStringList{z2, z1neu};
        QTest::newRow("ändern, Eintrag suchen")
            << "aendern"
            << "lsuchen"
            << "suchen" << suchen << "suchen" << false << leer << QStringList{z2, z1};
        // Row 1 is z2, not the QSO being changed. Its values replace the unfinished change, and
        // the list stays as it was.
        QTest::newRow("ändern, Ändern")
            << "aendern"
            << "aendern"
            << "aendern" << aendern << "OK" << true << feldervonz2 << QStringList{z2, z1};
        QTest::newRow("ändern, Löschen")
            << "aendern"
            << "loeschen"
            << "loeschen" << neu << "Speichern" << true << leer << QStringList{z1};
        // In the search view btnb1 reads "suchen". With "dk" typed, only DK2BCD is listed, and it
        // keeps its number 2.
        QTest::newRow("suchen, suchen")
            << "suchen"
            << "b1"
            << "" << neu << "Speichern" << true << leer << QStringList{z2treffer};
        QTest::newRow("suchen, Ändern")
            << "suchen"
            << "aendern"
            << "aendern" << aendern << "OK" << true << feldervonz2 << QStringList{z2, z1};
        QTest::newRow("suchen, Löschen")
            << "suchen"
            << "loeschen"
            << "loeschen" << neu << "Speichern" << true << leer << QStringList{z1};
    }
    void ansichtenUndAktionen() {
        QFETCH(QString, vorher);
        QFETCH(QString, aktion);
        QFETCH(QString, modus);
        QFETCH(QString, oben);
        QFETCH(QString, knopf);
        QFETCH(bool, suchensichtbar);
        QFETCH(QStringList, danach);
        QFETCH(QStringList, liste);

        Testfenster f;
        QVERIFY(starte(f));
        // Two QSOs are saved through the window, so every row starts from the same grid, newest
        // first.
        for (const Eingabe& e : {q1, q2}) {
            SCHRITT(gibein(f, e));
            SCHRITT(bediene(f, f.btnb1));
        }
        QCOMPARE(zeilen(f), (QStringList{z2, z1}));

        if (vorher == u"neu") {
            SCHRITT(gibein(f, q3));
        } else if (vorher == u"aendern") {
            klickzeile(f, 2);
            SCHRITT(bediene(f, f.btnaendern));
            QCOMPARE(modustext(f.eingabe().modus), QStringLiteral("aendern"));
            SCHRITT(schreibe(f.ecall, "dl1xyz"));
        } else {
            SCHRITT(bediene(f, f.lsuchen));
            QCOMPARE(modustext(f.eingabe().modus), QStringLiteral("suchen"));
            SCHRITT(schreibe(f.ecall, "dk"));
        }

        // Ändern and Löschen act on row 1, in a change not the QSO being changed.
        if (aktion == u"aendern" || aktion == u"loeschen") klickzeile(f, 1);
        const Meldebox m = mitmeldung(f, [&] {
            if (aktion == u"b1") klick(f.btnb1);
            if (aktion == u"lsuchen") klick(f.lsuchen);
            if (aktion == u"aendern") klick(f.btnaendern);
            if (aktion == u"loeschen") klick(f.btnloeschen);
        });
        // A failed QVERIFY inside the action only returns from the lambda, so the test stops here
        // before it checks a state that was never reached.
        if (QTest::currentTestFailed()) return;
        QVERIFY(!m.gezeigt);

        QCOMPARE(modustext(f.eingabe().modus), modus);
        QCOMPARE(f.pcaptionoben->text(), oben);
        QCOMPARE(f.btnb1->text(), knopf);
        QCOMPARE(f.lsuchen->isVisible(), suchensichtbar);
        QCOMPARE(felder(f), danach);
        QCOMPARE(zeilen(f), liste);
        // The caption counts the rows shown: after a search with one hit it reads 1, not the size
        // of the log.
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( %1 QSO )").arg(liste.size()));
    }

    // The fields are left by clicks, so the exit handlers complete them; the
    // new QSO comes first with the running number of the new count.
    void speichernUebernimmtVervollstaendigteFelder_data() {
        QTest::addColumn<QList<TQSO>>("log");
        QTest::addColumn<QString>("zeile1");
        QTest::newRow("leeres Log") << QList<TQSO>{} << z1;
        // With two QSOs already in the log, the new one is listed as number 3 in row 1 and
        // appended as the last entry of the session.
        QTest::newRow("zwei vorher") << QList<TQSO>{qso("DA1AA", "K02"), qso("DB2BB", "K03")}
                                     << "3|DL1ABC|K01|Bad Homburg|01.02.2023|12:34|20 m|SSB";
    }
    void speichernUebernimmtVervollstaendigteFelder() {
        QFETCH(QList<TQSO>, log);
        QFETCH(QString, zeile1);
        Testfenster f;
        QVERIFY(starte(f, log));
        SCHRITT(gibein(f, q1));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(zeilen(f).value(0), zeile1);
        QCOMPARE(f.sitzung().count(), log.size() + 1);
        QCOMPARE(f.sitzung().read(f.sitzung().count() - 1),
                 (TQSO{0, "DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"}));
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( %1 QSO )").arg(log.size() + 1));
        QCOMPARE(felder(f), leer);
        QCOMPARE(modustext(f.eingabe().modus), QStringLiteral("speichern"));
    }

    // What the log file cannot hold is shown at once: a new or changed QSO is
    // listed as the file will keep it, blanks at the ends gone and letters
    // outside the code page as "?".
    void gespeichertWieImLog_data() {
        QTest::addColumn<bool>("aendern");
        QTest::newRow("neues QSO") << false;
        QTest::newRow("geändertes QSO") << true;
    }
    void gespeichertWieImLog() {
        QFETCH(bool, aendern);
        Testfenster f;
        // For a change, the single QSO of the log is loaded through Ändern and overwritten. In
        // both cases the session then holds exactly one QSO at index 0.
        QVERIFY(starte(f, aendern ? QList<TQSO>{qso("DA1AA", "K02")} : QList<TQSO>{}));
        if (aendern) {
            klickzeile(f, 1);
            SCHRITT(bediene(f, f.btnaendern));
        }
        // The blanks around the call and after the place are dropped. Of "łódź" only ó has a byte
        // in the code page, so the place is stored as "?ód?".
        SCHRITT(gibein(
            f, {" dl1abc ", "k01", QStringLiteral("łódź "), "1.2.23", "1234", "20 m", "SSB"}));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(zeilen(f).value(0), QStringLiteral("1|DL1ABC|K01|?ód?|01.02.2023|12:34|20 m|SSB"));
        QCOMPARE(f.sitzung().read(0),
                 (TQSO{0, "DL1ABC", "K01", "?ód?", "01.02.2023", "12:34", "20 m", "SSB"}));
    }

    // The time is typed last and the button clicked straight away: the click
    // takes the focus first, so the save sees the completed time.
    void knopfklickVervollstaendigtZuerst() {
        Testfenster f;
        QVERIFY(starte(f));
        // The time is left empty here and typed separately, so the field still has the focus when
        // the button is clicked.
        SCHRITT(gibein(f, {"dl1abc", "k01", "bad homburg", "1.2.23", "", "20 m", "SSB"}));
        SCHRITT(schreibe(f.ezeit, "1234"));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(zeilen(f).value(0), z1);
    }

    void abgewiesenesSpeichern_data() {
        QTest::addColumn<Eingabe>("eingabe");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("feld");
        // With everything empty, only the missing call is reported, although other fields are
        // wrong too. Each row names the field that is meant to get the cursor afterwards.
        QTest::newRow("alles leer")
            << Eingabe{"", "", "", "", "", "-", "-"} << "kein Call angegeben"
            << "ecall";
        QTest::newRow("Call zu kurz")
            << Eingabe{"dl1", "k01", "ort", "1.2.23", "1234", "20 m", "SSB"} << "Call nicht ok"
            << "ecall";
        QTest::newRow("LDK unbekannt")
            << Eingabe{"dl1abc", "x99", "ort", "1.2.23", "1234", "20 m", "SSB"} << "LDK unbekannt"
            << "eldk";
        QTest::newRow("Datum vor 2004")
            << Eingabe{"dl1abc", "k02", "ort", "31.12.2003", "1234", "20 m", "SSB"}
            << "Datum vor 01.01.2004"
            << "edatum";
        QTest::newRow("Zeit unvollständig")
            << Eingabe{"dl1abc", "k02", "ort", "1.2.23", "12", "20 m", "SSB"} << "Zeit nicht ok"
            << "ezeit";
        QTest::newRow("Band auf -")
            << Eingabe{"dl1abc", "k02", "ort", "1.2.23", "1234", "-", "SSB"} << "Band nicht ok"
            << "eband";
        QTest::newRow("Mode auf -")
            << Eingabe{"dl1abc", "k02", "ort", "1.2.23", "1234", "20 m", "-"} << "Mode nicht ok"
            << "emode";
        QTest::newRow("QTH leer") << Eingabe{"dl1abc", "k02", "", "1.2.23", "1234", "20 m", "SSB"}
                                  << "kein QTH angegeben"
                                  << "estandort";
        // The log holds DA1AA in K01 on 20 m SSB, so a second K01 QSO on the same band and mode is
        // refused.
        QTest::newRow("LDK schon auf Band und Mode")
            << Eingabe{"dl9xyz", "k01", "ort", "1.2.23", "1234", "20 m", "SSB"}
            << "LDK bereits auf Band/Mode"
            << "eldk";
    }
    void abgewiesenesSpeichern() {
        QFETCH(Eingabe, eingabe);
        QFETCH(QString, meldung);
        QFETCH(QString, feld);
        Testfenster f;
        QVERIFY(starte(f, {qso("DA1AA", "K01", "20 m", "SSB")}));
        SCHRITT(gibein(f, eingabe));
        // What was typed and the grid are read before the click, to show that a refused save
        // changes neither of them.
        const QStringList getippt = felder(f);
        const QStringList liste = zeilen(f);

        const Meldebox m = mitmeldung(f, [&] { klick(f.btnb1); });
        if (QTest::currentTestFailed()) return;

        QWidget* ziel = steuerelement(f, feld);
        QVERIFY(ziel);
        QVERIFY(m.gezeigt);
        QCOMPARE(m.titel, QStringLiteral("Fehler"));
        QCOMPARE(m.text, QStringLiteral("Fehler:\r\n") + meldung);
        QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(m.symbol, QMessageBox::NoIcon);
        QCOMPARE(m.format, Qt::PlainText);
        QCOMPARE(m.eltern, &f);
        // The focus is already in the field by the time the box is shown, not only once it has
        // closed.
        QCOMPARE(m.fokusimfenster, ziel);
        // Giving the window back its activation is the window system's part;
        // the window brings the cursor back into the field.
        QCOMPARE(f.focusWidget(), ziel);
        // The test activates the window itself, as a window system would, and then checks that the
        // cursor is really in the field.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), ziel);

        QCOMPARE(felder(f), getippt);
        QCOMPARE(zeilen(f), liste);
        QCOMPARE(f.sitzung().count(), 1);
        QCOMPARE(modustext(f.eingabe().modus), QStringLiteral("speichern"));
        QCOMPARE(f.pcaptionoben->text(), QStringLiteral("Neueintrag eines QSOs"));
        QCOMPARE(f.btnb1->text(), QStringLiteral("Speichern"));
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( 1 QSO )"));
    }

    void loeschenNummeriertNeu_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("Zeile 1, das neueste") << 1 << QStringList{"3|C", "2|B", "1|A"};
        QTest::newRow("Zeile 2") << 2 << QStringList{"3|D", "2|B", "1|A"};
        // Deleting a row renumbers the rest from the count down. Removing row 2 (C) leaves D, B
        // and A as 3, 2 and 1.
        QTest::newRow("Zeile 4, das älteste") << 4 << QStringList{"3|D", "2|C", "1|B"};
    }
    void loeschenNummeriertNeu() {
        QFETCH(int, zeile);
        QFETCH(QStringList, liste);
        Testfenster f;
        QVERIFY(starte(f, {qso("A"), qso("B"), qso("C"), qso("D")}));
        QCOMPARE(zeilen(f, 2), (QStringList{"4|D", "3|C", "2|B", "1|A"}));
        klickzeile(f, zeile);
        const Meldebox m = mitmeldung(f, [&] { klick(f.btnloeschen); });
        if (QTest::currentTestFailed()) return;
        QVERIFY(!m.gezeigt);
        QCOMPARE(zeilen(f, 2), liste);
        QCOMPARE(f.pcaptionliste->text(), QStringLiteral("( 3 QSO )"));
    }

    // A change is stored as the fields hold it, without the check.
    void aendernSpeichertUngeprueft_data() {
        QTest::addColumn<Eingabe>("eingabe");
        QTest::addColumn<TQSO>("gespeichert");
        QTest::newRow("leeres Call")
            << Eingabe{"", "K02", "Hamburg", "15.03.2022", "09:30", "40 m", "CW"}
            << TQSO{0, "", "K02", "Hamburg", "15.03.2022", "09:30", "40 m", "CW"};
        QTest::newRow("alles leer")
            << Eingabe{"", "", "", "", "", "-", "-"} << TQSO{0, "", "", "", "", "", "-", "-"};
        // The input is still completed (capitals, "0930" as "09:30"), but nothing is refused. This
        // holds for the unknown district, the date before 2004 and the same district, band and
        // mode as the first QSO.
        QTest::newRow("alt, unbekannt und doppelt")
            << Eingabe{"dk2bcd", "x99", "hamburg", "31.12.2003", "0930", "20 m", "SSB"}
            << TQSO{0, "DK2BCD", "X99", "Hamburg", "31.12.2003", "09:30", "20 m", "SSB"};
    }
    void aendernSpeichertUngeprueft() {
        QFETCH(Eingabe, eingabe);
        QFETCH(TQSO, gespeichert);
        Testfenster f;
        const TQSO erstes = qso("DL1ABC", "X99", "20 m", "SSB");
        // Row 1 of the grid is DK2BCD, which is session index 1. The first QSO already has an
        // unknown district, which the change must leave alone.
        QVERIFY(starte(
            f, {erstes, {0, "DK2BCD", "K02", "Hamburg", "15.03.2022", "09:30", "40 m", "CW"}}));
        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnaendern));
        QCOMPARE(felder(f), feldervonz2);
        SCHRITT(gibein(f, eingabe));
        const Meldebox m = mitmeldung(f, [&] { klick(f.btnb1); });
        if (QTest::currentTestFailed()) return;
        QVERIFY(!m.gezeigt);
        QCOMPARE(f.sitzung().count(), 2);
        QCOMPARE(f.sitzung().read(1), gespeichert);
        QCOMPARE(f.sitzung().read(0), erstes);
        // After OK the mode text is empty, the form is cleared, and the changed QSO keeps its
        // place and number 2.
        QCOMPARE(modustext(f.eingabe().modus), QString());
        QCOMPARE(felder(f), leer);
        QCOMPARE(zeilen(f, 2).value(0), "2|" + gespeichert.call);
    }

    // A row that shows no QSO: the click on Ändern or Löschen leaves the log,
    // the mode, what was typed and the grid as they were.
    void klickAufLeereZeile_data() {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("imaendern");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("knopf");
        for (const QString knopf : {"btnaendern", "btnloeschen"}) {
            // The rows cover an empty log, a row below three QSOs, and a row below the list while
            // a change of row 2 is open.
            QTest::addRow("leeres Log, %s", qPrintable(knopf)) << 0 << false << 1 << knopf;
            QTest::addRow("unter der Liste, %s", qPrintable(knopf)) << 3 << false << 5 << knopf;
            QTest::addRow("beim Ändern, %s", qPrintable(knopf)) << 3 << true << 7 << knopf;
        }
    }
    void klickAufLeereZeile() {
        QFETCH(int, groesse);
        QFETCH(bool, imaendern);
        QFETCH(int, zeile);
        QFETCH(QString, knopf);
        QList<TQSO> log;
        for (int i = 0; i < groesse; ++i) log << qso(QString("C%1").arg(i));
        Testfenster f;
        QVERIFY(starte(f, log));
        if (imaendern) {
            klickzeile(f, 2);
            SCHRITT(bediene(f, f.btnaendern));
        }
        // Something is typed first, so the form differs from the empty one and a reset would be
        // noticed.
        SCHRITT(schreibe(f.ecall, "dl5neu"));
        klickzeile(f, zeile);
        QCOMPARE(aktuellezeile(f), zeile);
        const QStringList vorherfelder = felder(f);
        const QString vorhermodus = modustext(f.eingabe().modus);
        const QString vorheroben = f.pcaptionoben->text();
        const QStringList vorherliste = zeilen(f);
        const QStringList vorhercalls = calls(f);

        const Meldebox m = mitmeldung(f, [&] { klick(steuerelement(f, knopf)); });
        if (QTest::currentTestFailed()) return;

        QVERIFY(!m.gezeigt);
        QCOMPARE(calls(f), vorhercalls);
        QCOMPARE(f.sitzung().count(), groesse);
        QCOMPARE(modustext(f.eingabe().modus), vorhermodus);
        QCOMPARE(felder(f), vorherfelder);
        QCOMPARE(f.pcaptionoben->text(), vorheroben);
        QCOMPARE(zeilen(f), vorherliste);
        QCOMPARE(aktuellezeile(f), zeile);
    }

    // A band or mode from another program's file is shown in the change view
    // and survives OK; the extra item goes with the next rebuild.
    void fremderWertBleibt_data() {
        QTest::addColumn<QString>("neuesband");
        QTest::addColumn<TQSO>("gespeichert");
        QTest::newRow("unverändert")
            << "" << TQSO{0, "DL1ABC", "K01", "Ort", "01.02.2023", "12:34", "33 m", "PSK31"};
        QTest::newRow("anderes Band gewählt")
            << "40 m" << TQSO{0, "DL1ABC", "K01", "Ort", "01.02.2023", "12:34", "40 m", "PSK31"};
    }
    void fremderWertBleibt() {
        QFETCH(QString, neuesband);
        QFETCH(TQSO, gespeichert);
        Testfenster f;
        // Row 2 is the oldest QSO, the one with band "33 m" and mode "PSK31". The item lists are
        // read before the change view adds those values.
        QVERIFY(starte(f, {qso("DL1ABC", "K01", "33 m", "PSK31"), qso("DK2BCD")}));
        const QStringList baender = listeneintraege(f.eband);
        const QStringList modes = listeneintraege(f.emode);
        klickzeile(f, 2);
        SCHRITT(bediene(f, f.btnaendern));
        QCOMPARE(f.eband->currentText(), QStringLiteral("33 m"));
        QCOMPARE(f.emode->currentText(), QStringLiteral("PSK31"));
        // When another band is picked, the foreign mode is still stored unchanged.
        if (!neuesband.isEmpty()) SCHRITT(waehle(f.eband, neuesband));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(f.sitzung().read(0), gespeichert);
        // After OK both lists are back to their items from the start, so the foreign items are
        // gone.
        QCOMPARE(listeneintraege(f.eband), baender);
        QCOMPARE(listeneintraege(f.emode), modes);
        QCOMPARE(felder(f), leer);
    }

    // The next change of a QSO with list values shows them, not the
    // foreign ones of the change before.
    void fremderWertNurInSeinerAnsicht() {
        Testfenster f;
        QVERIFY(
            starte(f, {qso("DL1ABC", "K01", "33 m", "PSK31"), qso("DK2BCD", "K02", "2 m", "FM")}));
        const QStringList baender = listeneintraege(f.eband);
        klickzeile(f, 2);
        SCHRITT(bediene(f, f.btnaendern));
        QCOMPARE(f.eband->currentText(), QStringLiteral("33 m"));
        // The first change is abandoned without OK. The second must show the QSO's own "2 m" and
        // "FM" and must not keep "33 m" in the list.
        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnaendern));
        QCOMPARE(f.eband->currentText(), QStringLiteral("2 m"));
        QCOMPARE(f.emode->currentText(), QStringLiteral("FM"));
        QCOMPARE(listeneintraege(f.eband), baender);
    }

  private:
    // The item texts in list order, to compare a list before and after a change view.
    static QStringList listeneintraege(const QComboBox* liste) {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i) texte << liste->itemText(i);
        return texte;
    }
};

// QTEST_MAIN creates the QApplication that the window and its widgets need.
QTEST_MAIN(TestAktionen)
#include "tst_aktionen.moc"
