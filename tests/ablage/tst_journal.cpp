/*
 * Tests the journal's round trip: lines made by kopfzeile and eintragzeile are read back through
 * liesjournal, and the head state, entries, end kind, good length and line-end flag are checked
 * against what was written. Damage is made by cutting, editing, duplicating, swapping or zeroing
 * lines, and the expected end kind and count of surviving entries follow from where the damage
 * lies. Replay applies the read entries to a QsoListe through wendean, which stops at the first
 * entry that does not fit. The hash streuwert is checked for reacting to every byte and for fixed
 * values, whether it is fed whole or in pieces.
 */
#include "ablage/journal.h"
#include "ablage/journalinhalt.h"
#include "datei/streuwert.h"

#include <QTest>

namespace {

// Only call and district vary, so the QSOs made here differ in those two fields alone.
TQSO qso(const QString& call, const QString& ldk = QStringLiteral("K01")) {
    return TQSO{0, call, ldk, "Groß Köris", "01.02.2023", "12:34", "20 m", "SSB"};
}

// The head line comes first, then each entry with its running number, starting at 1.
QByteArray journal(const Journalkopf& kopf, const std::vector<Journaleintrag>& eintraege) {
    QByteArray bytes = kopfzeile(kopf);
    int nummer = 0;
    for (const Journaleintrag& e : eintraege) bytes += eintragzeile(++nummer, e);
    return bytes;
}

// Its fields, as kopf() checks them one by one, are presence, size, seconds, nanoseconds and hash.
const Journalkopf einkopf{true, 1234, 1700000000, 5, 0x0123456789abcdefull};

// A session: two saved, one changed, the first deleted.
const std::vector<Journaleintrag> sitzung = {
    {Aenderung::neu, 0, qso("DL1AB")},
    {Aenderung::neu, 1, qso("DK2CD", "K02")},
    {Aenderung::geaendert, 1, qso("DK2CE", "K03")},
    {Aenderung::geloescht, 0, qso("DL1AB")},
};

// Expects bytes that end with a line end: split then yields an empty last piece, which is dropped.
QList<QByteArray> zeilen(const QByteArray& bytes) {
    QList<QByteArray> z = bytes.split('\n');
    z.removeLast();
    return z;
}

// Applies the entries in order and stops at the first one wendean refuses; the count shows how far
// the replay got.
int wendealle(QsoListe& qsos, const std::vector<Journaleintrag>& eintraege) {
    int n = 0;
    while (n < int(eintraege.size()) && ::wendean(qsos, eintraege[n])) ++n;
    return n;
}

}  // namespace

// addColumn and QFETCH need these types registered as metatypes.
Q_DECLARE_METATYPE(TQSO)
Q_DECLARE_METATYPE(Journalkopf)
Q_DECLARE_METATYPE(Journaleintrag)
Q_DECLARE_METATYPE(Journalleser::Schluss)
Q_DECLARE_METATYPE(Kopfzustand)

class TestJournal : public QObject {
    Q_OBJECT
  private slots:
    // Every text a field can hold comes back as it was, also what would
    // break a line apart.
    void texte_data() {
        QTest::addColumn<TQSO>("q");
        QTest::newRow("gewöhnlich") << qso("DL1AB");
        QTest::newRow("leer") << TQSO{};
        QTest::newRow("Blanks, Zeilenenden, Gleichheits- und Prozentzeichen")
            << TQSO{0, " a b ", "=", "%20 %", "\n", "\r\n", "x y\tz", "= ="};
        QTest::newRow("Umlaute, Emoji, Zeichen von rechts nach links")
            << TQSO{0, "DÖ1ÄB", "K\u200F01", "Zürich 📻", "ß", "€", "日本", "\U0001F600"};
    }
    void texte() {
        QFETCH(TQSO, q);
        const std::vector<Journaleintrag> e = {
            {Aenderung::neu, 0, q}, {Aenderung::geaendert, 0, q}, {Aenderung::geloescht, 0, q}};
        const QByteArray bytes = journal(einkopf, e);
        // One head line and three entry lines: line ends and control characters inside fields must
        // not start lines of their own.
        QCOMPARE(bytes.count('\n'), qsizetype(4));
        const Journalinhalt inhalt = liesjournal(bytes);
        QCOMPARE(inhalt.kopfzustand, Kopfzustand::gut);
        QVERIFY(inhalt.eintraege == e);
        QCOMPARE(inhalt.schluss, Journalleser::Schluss::ende);
        QCOMPARE(inhalt.gutelaenge, bytes.size());
    }

    void kopf() {
        const Journalinhalt inhalt = liesjournal(kopfzeile(einkopf));
        QCOMPARE(inhalt.kopfzustand, Kopfzustand::gut);
        QCOMPARE(inhalt.kopf.vorhanden, einkopf.vorhanden);
        QCOMPARE(inhalt.kopf.groesse, einkopf.groesse);
        QCOMPARE(inhalt.kopf.sekunden, einkopf.sekunden);
        QCOMPARE(inhalt.kopf.nanosekunden, einkopf.nanosekunden);
        QCOMPARE(inhalt.kopf.streuwert, einkopf.streuwert);
        QVERIFY(inhalt.eintraege.empty());
    }

    void passtzu_data() {
        QTest::addColumn<Journalkopf>("jetzt");
        QTest::addColumn<bool>("passt");
        // Each row changes one field of the head against einkopf; only a changed time still
        // matches.
        Journalkopf k = einkopf;
        QTest::newRow("dieselbe Datei") << k << true;
        k.sekunden += 3600;
        QTest::newRow("nur die Zeit anders (eine Kopie)") << k << true;
        k = einkopf;
        k.groesse += 1;
        QTest::newRow("andere Größe") << k << false;
        k = einkopf;
        k.streuwert ^= 1;
        QTest::newRow("anderer Inhalt") << k << false;
        k = einkopf;
        k.vorhanden = false;
        QTest::newRow("keine Datei mehr") << k << false;
    }
    void passtzu() {
        QFETCH(Journalkopf, jetzt);
        QFETCH(bool, passt);
        QCOMPARE(einkopf.passtzu(jetzt), passt);
    }

    // Cut anywhere, as a crash in the middle of an append leaves it: the
    // records whose line is whole come back, never a part of one; a line
    // whose check value holds is whole without its line end. Read from a
    // source that gives a few bytes at a time, too.
    void abgerissen_data() {
        QTest::addColumn<qint64>("stueck");
        QTest::newRow("am Stück") << (qint64(1) << 20);
        QTest::newRow("in Stücken von 7 Bytes") << qint64(7);
    }
    void abgerissen() {
        QFETCH(qint64, stueck);
        const QByteArray bytes = journal(einkopf, sitzung);
        const QList<QByteArray> z = zeilen(bytes);
        // Every prefix length, from empty to whole, is a possible crash point.
        for (qsizetype laenge = 0; laenge <= bytes.size(); ++laenge) {
            const Journalinhalt inhalt =
                liesjournal(bytes.first(laenge), journalgrenze, zeilengrenze, stueck);
            // ganz is where the last whole line ends, its line end included if present, and
            // zeilenganz counts the whole lines; a line counts once its bytes fit, even without
            // its line end. With lines of 50 and 60 bytes and a length of 111, the first line fits
            // and ganz becomes 51; the second ends at 111, and ganz is capped at 111, so two lines
            // are whole.
            qsizetype ganz = 0;
            int zeilenganz = 0;
            while (zeilenganz < z.size() && ganz + z[zeilenganz].size() <= laenge)
                ganz = qMin(ganz + z[zeilenganz++].size() + 1, laenge);
            const QByteArray wo = "Länge " + QByteArray::number(laenge);
            // The first whole line is the head and each later one an entry, hence zeilenganz - 1
            // entries.
            QCOMPARE(inhalt.kopfzustand, zeilenganz == 0 ? Kopfzustand::fehlt : Kopfzustand::gut);
            QVERIFY2(
                inhalt.eintraege == std::vector<Journaleintrag>(
                                        sitzung.begin(), sitzung.begin() + qMax(0, zeilenganz - 1)),
                wo.constData());
            // Any byte past the last whole line is a torn remainder.
            QCOMPARE(inhalt.schluss, laenge > ganz ? Journalleser::Schluss::abgerissen
                                                   : Journalleser::Schluss::ende);
            if (zeilenganz > 0) QCOMPARE(inhalt.gutelaenge, ganz);
            // The zeilenganz == 0 test comes first, so bytes[-1] is never read; in the example
            // above, the last byte is the second line's own last byte, so there is no line end.
            QCOMPARE(inhalt.zeilenende, zeilenganz == 0 || bytes[ganz - 1] == '\n');
        }
    }

    // A whole line that is not what was written ends the replay there.
    void beschaedigt_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("bei");
        const QList<QByteArray> z = zeilen(journal(einkopf, sitzung));
        const auto zusammen = [](QList<QByteArray> teile) { return teile.join('\n') + '\n'; };
        QList<QByteArray> t = z;
        t[2].replace("DK2CD", "DK2CX");
        QTest::newRow("ein Zeichen eines Feldes") << zusammen(t) << 2;
        t = z;
        // Sets the last character to '1' if it was '0' and to '0' otherwise, so it always changes.
        t[2][t[2].size() - 1] = t[2].back() == '0' ? '1' : '0';
        QTest::newRow("ein Zeichen des Prüfwerts") << zusammen(t) << 2;
        t = z;
        // Upper-casing the last 16 characters, the check value according to this row's name, must
        // count as damage.
        t[2] = t[2].chopped(16) + t[2].right(16).toUpper();
        QTest::newRow("Prüfwert in großen Buchstaben") << zusammen(t) << 2;
        t = z;
        t[2].chop(3);
        QTest::newRow("gekürzt, mit Zeilenende") << zusammen(t) << 2;
        t = z;
        t.insert(2, z[1]);
        QTest::newRow("eine Zeile doppelt") << zusammen(t) << 2;
        t = z;
        t.swapItemsAt(2, 3);
        QTest::newRow("zwei Zeilen vertauscht") << zusammen(t) << 2;
        t = z;
        t[3] = QByteArray(t[3].size(), '\0');
        QTest::newRow("Nullbytes nach einem Stromausfall") << zusammen(t) << 3;
    }
    void beschaedigt() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, bei);
        const Journalinhalt inhalt = liesjournal(bytes);
        QCOMPARE(inhalt.kopfzustand, Kopfzustand::gut);
        QCOMPARE(inhalt.schluss, Journalleser::Schluss::beschaedigt);
        // The entries before the damaged line come back, and none from it on.
        QVERIFY(inhalt.eintraege ==
                std::vector<Journaleintrag>(sitzung.begin(), sitzung.begin() + bei - 1));
    }

    // What follows the last good record, and a journal larger than its
    // bound: the good records come back, and the end says what followed.
    // The bound of a line is 1000 bytes here, of the journal as given.
    void schluss_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("grenze");
        QTest::addColumn<int>("eintraege");
        QTest::addColumn<Journalleser::Schluss>("schluss");
        using S = Journalleser::Schluss;
        // Each row holds the bytes, the journal bound, the number of entries expected back and the
        // end kind.
        const QByteArray ganz = journal(einkopf, sitzung);
        const qint64 ohne = journalgrenze;
        QTest::newRow("letztes Zeilenende fehlt") << ganz.chopped(1) << ohne << 4 << S::ende;
        QTest::newRow("letztes Zeilenende durch * ersetzt")
            << ganz.chopped(1) + '*' << ohne << 4 << S::beschaedigt;
        QTest::newRow("Bytes hinter dem Prüfwert, mit Zeilenende") << ganz.chopped(1) + " x\n"
                                                                   << ohne << 4 << S::beschaedigt;
        // 900 null bytes are fewer than the 1000-byte line bound and read as a torn end; 5000
        // exceed it and read as damage.
        QTest::newRow("wenige Nullbytes am Ende: abgerissen")
            << ganz + QByteArray(900, '\0') << ohne << 4 << S::abgerissen;
        QTest::newRow("mehr Nullbytes am Ende, als eine Zeile hat")
            << ganz + QByteArray(5000, '\0') << ohne << 4 << S::beschaedigt;
        QTest::newRow("Nullbytes und danach ein Zeilenende") << ganz + QByteArray(10, '\0') + '\n'
                                                             << ohne << 4 << S::beschaedigt;
        const QList<QByteArray> z = zeilen(ganz);
        QTest::newRow("abgerissene Zeile mitten darin")
            << z[0] + '\n' + z[1] + '\n' + z[2].first(20) + z[3] + '\n' + z[4] + '\n'
            << ohne << 1 << S::beschaedigt;
        QTest::newRow("zu lange Zeile ohne fremde Bytes") << ganz + QByteArray(5000, 'a') + '\n'
                                                          << ohne << 4 << S::beschaedigt;
        QTest::newRow("genau so groß wie die Grenze")
            << ganz << qint64(ganz.size()) << 4 << S::ende;
        QTest::newRow("ein Byte über der Grenze") << ganz + '\n'
                                                  << qint64(ganz.size()) << 4 << S::zugross;
        QTest::newRow("die Grenze mitten im dritten Eintrag")
            << ganz << qint64(z[0].size() + z[1].size() + z[2].size() + 10) << 2 << S::zugross;
    }
    void schluss() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, grenze);
        QFETCH(int, eintraege);
        QFETCH(Journalleser::Schluss, schluss);
        // Each row is read in 1 MiB pieces and in 3-byte pieces; the result must not depend on the
        // piece size.
        for (const qint64 stueck : {qint64(1) << 20, qint64(3)}) {
            const Journalinhalt inhalt = liesjournal(bytes, grenze, 1000, stueck);
            QCOMPARE(inhalt.kopfzustand, Kopfzustand::gut);
            QVERIFY(inhalt.eintraege ==
                    std::vector<Journaleintrag>(sitzung.begin(), sitzung.begin() + eintraege));
            QCOMPARE(inhalt.schluss, schluss);
        }
    }

    // A head that is not ours, or only what a crash leaves of one.
    void kopfzustand_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Kopfzustand>("zustand");
        const QByteArray kopf = kopfzeile(einkopf);
        QTest::newRow("leer") << QByteArray() << Kopfzustand::fehlt;
        QTest::newRow("halber Kopf") << kopf.first(10) << Kopfzustand::fehlt;
        QTest::newRow("Kopf ohne Zeilenende") << kopf.chopped(1) << Kopfzustand::gut;
        // A run of null bytes shorter than a line reads as a torn head, and one longer than the
        // line bound reads as damage.
        QTest::newRow("wenige Nullbytes") << QByteArray(100, '\0') << Kopfzustand::fehlt;
        QTest::newRow("Nullbytes, mehr als eine Zeile hat")
            << QByteArray(5000, '\0') << Kopfzustand::beschaedigt;
        QTest::newRow("ein Log statt eines Journals")
            << QByteArray("<CALL:6>DL1ABC <EOR>\r\n") << Kopfzustand::beschaedigt;
        QTest::newRow("ein Eintrag statt des Kopfes")
            << eintragzeile(1, sitzung[0]) << Kopfzustand::beschaedigt;
    }
    void kopfzustand() {
        QFETCH(QByteArray, bytes);
        QFETCH(Kopfzustand, zustand);
        QCOMPARE(liesjournal(bytes, journalgrenze, 1000).kopfzustand, zustand);
    }

    void kopfbeschaedigt() {
        QByteArray bytes = journal(einkopf, sitzung);
        // Byte 5 lies inside the head, which the half-head row shows is longer than 10 bytes; the
        // entry lines behind it are intact, yet none is read.
        bytes[5] = '7';
        const Journalinhalt inhalt = liesjournal(bytes);
        QCOMPARE(inhalt.kopfzustand, Kopfzustand::beschaedigt);
        QVERIFY(inhalt.eintraege.empty());
    }

    // The replay makes of the list what the session made of it.
    void wendean() {
        QsoListe qsos;
        // The list begins with one older QSO, so the session's changes do not all fall at index 0.
        qsos.append({"DA0OLD", "K09", "Alt", "01.01.2020", "00:00", "2 m", "FM"});
        Logbuch erwartet;
        // The log starts from a copy, which leaves qsos in its start state for the replay.
        erwartet.uebernimm(QsoListe(qsos), nullptr);
        std::vector<Journaleintrag> e;
        // Each change the log reports becomes a journal entry, as a session writes it.
        QObject::connect(&erwartet, &Logbuch::veraendert, [&](const Logaenderung& a) {
            e.push_back({a.art, a.index, a.qso});
        });
        erwartet.append({"DL1AB", "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
        erwartet.append({"DK2CD", "K02", "Ort", "01.02.2023", "12:35", "40 m", "CW"});
        // Index 2 is DK2CD: DA0OLD is at 0 and DL1AB at 1.
        erwartet.overwrite(2, {"DK2CE", "K03", "Ort", "01.02.2023", "12:35", "40 m", "CW"});
        erwartet.remove(0);
        QCOMPARE(e.size(), size_t(4));
        // The entries pass through the journal's bytes and back before they are applied to the
        // start list.
        QCOMPARE(wendealle(qsos, liesjournal(journal(einkopf, e)).eintraege), 4);
        QCOMPARE(qsos.count(), erwartet.count());
        for (int i = 0; i < qsos.count(); ++i) QCOMPARE(qsos.read(i), erwartet.read(i));
    }

    // A record that does not fit the list belongs to another one: nothing
    // from it on is applied.
    void passtnicht_data() {
        QTest::addColumn<Journaleintrag>("falsch");
        QTest::newRow("neu an falscher Stelle") << Journaleintrag{Aenderung::neu, 5, qso("X")};
        QTest::newRow("Änderung hinter der Liste")
            << Journaleintrag{Aenderung::geaendert, 2, qso("X")};
        QTest::newRow("Löschen eines anderen QSOs")
            << Journaleintrag{Aenderung::geloescht, 0, qso("DL9ZZ")};
        QTest::newRow("Löschen hinter der Liste")
            << Journaleintrag{Aenderung::geloescht, 2, qso("DL1AB")};
    }
    void passtnicht() {
        QFETCH(Journaleintrag, falsch);
        QsoListe qsos;
        // After the first two entries the list holds 2 QSOs, so each wrong entry is out of place
        // or names another QSO; the fourth entry, which would fit by itself, must not be applied
        // after it.
        const std::vector<Journaleintrag> e = {{Aenderung::neu, 0, qso("DL1AB")},
                                               {Aenderung::neu, 1, qso("DK2CD")},
                                               falsch,
                                               {Aenderung::neu, 2, qso("DF3EF")}};
        QCOMPARE(wendealle(qsos, e), 2);
        QCOMPARE(qsos.count(), 2);
        QCOMPARE(qsos.read(0), qso("DL1AB"));
        QCOMPARE(qsos.read(1), qso("DK2CD"));
    }

    // Every byte counts, wherever it stands: in the four lanes, in the
    // words after them and in the last bytes.
    void streuwertjedesbyte() {
        for (int laenge : {0, 1, 3, 4, 7, 8, 31, 32, 33, 63, 100}) {
            QByteArray bytes(laenge, 'a');
            const quint64 grund = streuwert(bytes);
            // Dropping the last byte must also change the value.
            if (laenge > 0) QVERIFY(grund != streuwert(bytes.first(laenge - 1)));
            for (int i = 0; i < laenge; ++i) {
                QByteArray anders = bytes;
                anders[i] = 'b';
                QVERIFY2(streuwert(anders) != grund,
                         qPrintable(QStringLiteral("Länge %1, Byte %2").arg(laenge).arg(i)));
            }
        }
    }

    // A journal on the disk keeps the hash of its log: the value of given
    // bytes never changes, whether they come whole or in pieces of any size.
    void streuwertfest_data() {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<quint64>("wert");
        // These are fixed values for the byte pattern built below; if any changes, hashes kept in
        // journals on disk no longer agree.
        QTest::newRow("leer") << 0 << quint64(0xEF46DB3751D8E999ull);
        QTest::newRow("5") << 5 << quint64(0x8DFBDFE265538433ull);
        QTest::newRow("31") << 31 << quint64(0xA626C1D75363AC29ull);
        QTest::newRow("32") << 32 << quint64(0x831D1572EC471D8Cull);
        QTest::newRow("33") << 33 << quint64(0x21ECB046A022EDD0ull);
        QTest::newRow("100") << 100 << quint64(0xA57D6DB0E7E8E8BDull);
    }
    void streuwertfest() {
        QFETCH(int, laenge);
        QFETCH(quint64, wert);
        QByteArray bytes;
        // Letters stepping through the alphabet by 7: A, H, O, V, C and so on.
        for (int i = 0; i < laenge; ++i) bytes.append(char('A' + (i * 7) % 26));
        QCOMPARE(streuwert(bytes), wert);
        for (const qsizetype stueck : {1, 3, 8, 31, 33}) {
            Streuwerter s;
            for (qsizetype von = 0; von < bytes.size(); von += stueck)
                s.dazu(QByteArrayView(bytes).sliced(von, qMin(stueck, bytes.size() - von)));
            QCOMPARE(s.wert(), wert);
        }
    }
};

// Runs the tests without an application object.
QTEST_APPLESS_MAIN(TestJournal)
#include "tst_journal.moc"
