#include "log/stueckliste.h"

#include <QTest>
#include <vector>

namespace {

constexpr qsizetype stueck = Stueckliste<int>::stueck;

void fuelle(Stueckliste<int>& liste, std::vector<int>& soll, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i) {
        const int wert = static_cast<int>(soll.size()) * 7 + 1;
        liste.push_back(wert);
        soll.push_back(wert);
    }
}

bool gleich(const Stueckliste<int>& liste, const std::vector<int>& soll) {
    if (liste.size() != qsizetype(soll.size())) return false;
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste[i] != soll[size_t(i)]) return false;
    return true;
}

}  // namespace

class TestStueckliste : public QObject {
    Q_OBJECT
  private slots:
    // Removals at the edges of the pieces carry the first record of each
    // following piece back into the one before; an append afterwards lands
    // behind the last record, wherever the pieces now end.
    void entfernenUeberStueckgrenzen_data() {
        QTest::addColumn<qsizetype>("anzahl");
        QTest::addColumn<qsizetype>("stelle");
        QTest::newRow("erstes, kurze Liste") << qsizetype(5) << qsizetype(0);
        QTest::newRow("letztes, kurze Liste") << qsizetype(5) << qsizetype(4);
        QTest::newRow("erstes von drei Stücken") << 2 * stueck + 5 << qsizetype(0);
        QTest::newRow("vor der ersten Grenze") << 2 * stueck + 5 << stueck - 1;
        QTest::newRow("an der ersten Grenze") << 2 * stueck + 5 << stueck;
        QTest::newRow("hinter der zweiten Grenze") << 2 * stueck + 5 << 2 * stueck + 1;
        QTest::newRow("letztes von drei Stücken") << 2 * stueck + 5 << 2 * stueck + 4;
        QTest::newRow("letztes, Stück genau voll") << 2 * stueck << 2 * stueck - 1;
    }
    void entfernenUeberStueckgrenzen() {
        QFETCH(qsizetype, anzahl);
        QFETCH(qsizetype, stelle);
        Stueckliste<int> liste;
        std::vector<int> soll;
        fuelle(liste, soll, anzahl);
        liste.erase(stelle);
        soll.erase(soll.begin() + stelle);
        QVERIFY(gleich(liste, soll));
        fuelle(liste, soll, 3);
        QVERIFY(gleich(liste, soll));
    }

    // Emptied record by record from the front and filled again past a piece:
    // the pieces given back and taken anew hold what they should.
    void leerenUndWiederFuellen() {
        Stueckliste<int> liste;
        std::vector<int> soll;
        fuelle(liste, soll, stueck + 3);
        while (liste.size() > 0) {
            liste.erase(0);
            soll.erase(soll.begin());
        }
        QVERIFY(gleich(liste, soll));
        fuelle(liste, soll, stueck + 10);
        QVERIFY(gleich(liste, soll));
    }

    // A record, once in a full piece, stays at its address while the list
    // grows: only the first, still growing piece ever moves.
    void volleStueckeWandernNicht() {
        Stueckliste<int> liste;
        std::vector<int> soll;
        fuelle(liste, soll, stueck);
        const int* erstes = &liste[0];
        fuelle(liste, soll, 3 * stueck);
        QCOMPARE(&liste[0], erstes);
        QVERIFY(gleich(liste, soll));
    }
};

QTEST_APPLESS_MAIN(TestStueckliste)
#include "tst_stueckliste.moc"
