/*
 * Checks QsoListe, the indexed list of QSOs: appending one Felder or a whole list, read, overwrite
 * and remove by index, and field access by number on Felder and on the list. Every index outside 0
 * to count()-1 must throw Bereichsfehler and leave the list as it was. Stored QSOs keep 0 in their
 * leading qsonummer field, both after append and after removals.
 */
#include "log/fehler.h"
#include "log/qsoliste.h"

#include <QTest>

namespace {

// The QSOs differ only in their call, so calls() shows the order after each operation.
QsoListe liste(std::initializer_list<const char*> calls) {
    QsoListe l;
    for (const char* c : calls)
        l.append({QString::fromLatin1(c), "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
    return l;
}

QStringList calls(const QsoListe& l) {
    QStringList ergebnis;
    for (int i = 0; i < l.count(); ++i) ergebnis << l.read(i).call;
    return ergebnis;
}

}  // namespace

class TestQsoListe : public QObject {
    Q_OBJECT
  private slots:
    void appendFuelltAlleFelder() {
        QsoListe l;
        l.append({"DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"});
        QCOMPARE(l.count(), 1);
        const TQSO q = l.read(0);
        // The leading 0 is the qsonummer that append leaves on a new entry.
        QCOMPARE(q,
                 (TQSO{0, "DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"}));
    }

    // Each field by its number is the field of that name, in the list's
    // columns too; a number outside the seven is a range error.
    void felderNachNummer() {
        const Felder f{"DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"};
        const QString namen[] = {f.call, f.ldk, f.standort, f.datum, f.zeit, f.band, f.mode};
        QsoListe l;
        l.append(f);
        // One number per field from call to mode; f[n] and feld(0, n) must both give the member of
        // that name.
        for (int n = 0; n < Feldnummer::anzahl; ++n) {
            QCOMPARE(f[n], namen[n]);
            QCOMPARE(l.feld(0, n), namen[n]);
        }
        QCOMPARE(f[Feldnummer::standort], QStringLiteral("Bad Homburg"));
        QCOMPARE(f[Feldnummer::mode], QStringLiteral("SSB"));
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler, f[-1]);
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler, f[Feldnummer::anzahl]);
    }

    void appendListeHaengtAnUndLeert_data() {
        QTest::addColumn<QStringList>("vorne");
        QTest::addColumn<QStringList>("hinten");
        QTest::newRow("an leere") << QStringList() << QStringList{"A", "B"};
        QTest::newRow("an volle") << QStringList{"A", "B"} << QStringList{"C", "D"};
        QTest::newRow("leere an volle") << QStringList{"A"} << QStringList();
    }
    void appendListeHaengtAnUndLeert() {
        QFETCH(QStringList, vorne);
        QFETCH(QStringList, hinten);
        QsoListe l;
        for (const QString& c : vorne)
            l.append({c, "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
        QsoListe weitere;
        for (const QString& c : hinten)
            weitere.append({c, "K02", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
        l.append(std::move(weitere));
        QCOMPARE(calls(l), vorne + hinten);
        // The LDK of the last entry tells which list it came from: K02 when hinten had entries,
        // otherwise K01 from vorne. Every row leaves at least one entry.
        QCOMPARE(l.read(l.count() - 1).ldk, hinten.isEmpty() ? "K01" : "K02");
        // Appending by move empties the source list.
        QCOMPARE(weitere.count(), 0);
    }

    void removeSchiebtNach_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("rest");
        QTest::newRow("erstes von drei") << 0 << QStringList{"B", "C"};
        QTest::newRow("mittleres") << 1 << QStringList{"A", "C"};
        QTest::newRow("letztes") << 2 << QStringList{"A", "B"};
    }
    void removeSchiebtNach() {
        QFETCH(int, index);
        QFETCH(QStringList, rest);
        QsoListe l = liste({"A", "B", "C"});
        l.remove(index);
        QCOMPARE(calls(l), rest);
        // Removal shifts later entries down and renumbers nothing: each qsonummer is still 0.
        for (int i = 0; i < l.count(); ++i) QCOMPARE(l.read(i).qsonummer, 0);
    }

    void removeDesEinzigenLeert() {
        QsoListe l = liste({"A"});
        l.remove(0);
        QCOMPARE(l.count(), 0);
    }

    void overwriteLaesstAndereStehen() {
        QsoListe l = liste({"A", "B", "C"});
        l.overwrite(1, {"X", "K02", "Neu", "02.03.2024", "01:02", "2 m", "FM"});
        QCOMPARE(calls(l), (QStringList{"A", "X", "C"}));
        QCOMPARE(l.read(1), (TQSO{0, "X", "K02", "Neu", "02.03.2024", "01:02", "2 m", "FM"}));
    }

    void indexAusserhalbIstBereichsfehler_data() {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("index");
        // On an empty list even index 0 is outside.
        QTest::newRow("leer, 0") << 0 << 0;
        QTest::newRow("negativ") << 2 << -1;
        QTest::newRow("gleich count") << 2 << 2;
        QTest::newRow("weit drüber") << 2 << 1000;
    }
    void indexAusserhalbIstBereichsfehler() {
        QFETCH(int, groesse);
        QFETCH(int, index);
        QsoListe l;
        // The calls are the numbers 0 to groesse-1, and all other fields stay empty.
        for (int i = 0; i < groesse; ++i) l.append({QString::number(i), "", "", "", "", "", ""});
        const QStringList vorher = calls(l);
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler, l.read(index));
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler, l.overwrite(index, {"X", "", "", "", "", "", ""}));
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler, l.remove(index));
        // A refused read, overwrite or remove leaves the calls and their order as they were.
        QCOMPARE(calls(l), vorher);
    }

    void bereichsfehlerText() {
        QCOMPARE(Bereichsfehler().text(), QStringLiteral("Fehler bei Bereichsprüfung"));
    }
};

QTEST_APPLESS_MAIN(TestQsoListe)
#include "tst_qsoliste.moc"
