#include "log/listenmodell.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <numeric>

namespace {

QsoListe mitcalls(int n) {
    QsoListe l;
    for (int i = 0; i < n; ++i) l.append({QString("C%1").arg(i), "K01", "", "", "", "20 m", "SSB"});
    return l;
}

std::vector<int> neuestezuerst(int n) {
    std::vector<int> zeilen(static_cast<size_t>(n));
    std::iota(zeilen.rbegin(), zeilen.rend(), 0);
    return zeilen;
}

}  // namespace

class TestListenmodell : public QObject {
    Q_OBJECT
  private slots:
    // Listings one after the other, shorter and longer than the 999 rows of
    // the grid: the rows that both have stay the same rows, only those
    // beyond come or go, and the model is never reset, which would cost the
    // view its current row and its scroll position.
    void folgevonlistungen_data() {
        QTest::addColumn<QList<int>>("laengen");
        QTest::newRow("kurz, kurz") << QList<int>{3, 4};
        QTest::newRow("kurz, lang, kurz") << QList<int>{3, 1500, 2};
        QTest::newRow("lang, länger, kürzer") << QList<int>{1000, 1500, 1200};
        QTest::newRow("leer, 999, 1000, leer") << QList<int>{0, 999, 1000, 0};
    }
    void folgevonlistungen() {
        QFETCH(QList<int>, laengen);
        Logbuch qsos;
        qsos.uebernimm(mitcalls(1500), nullptr);
        Listenmodell modell(qsos);
        QAbstractItemModelTester pruefer(&modell,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy zurueckgesetzt(&modell, &QAbstractItemModel::modelReset);
        const QPersistentModelIndex zeile5 = modell.index(4, 1);
        for (const int n : laengen) {
            modell.zeige(neuestezuerst(n));
            QCOMPARE(modell.rowCount(), std::max(n, 999));
            QCOMPARE(modell.listenzeilen(), n);
            if (n > 0) {
                QCOMPARE(modell.index(0, 1).data().toString(), QString("C%1").arg(n - 1));
                QCOMPARE(modell.index(n - 1, 0).data().toString(), QStringLiteral("1"));
            }
            QCOMPARE(modell.index(n, 1).data(), QVariant());
            QCOMPARE(zeile5.row(), 4);
            QCOMPARE(zeile5.data().toString(), n > 4 ? QString("C%1").arg(n - 5) : QString());
        }
        QCOMPARE(zurueckgesetzt.count(), 0);
    }

    // A change of the log that no rebuild follows, as an import makes it,
    // still reaches the rows already listed: the view is told to repaint,
    // and the row shows the QSO as it now is.
    void folgtdemlog() {
        Logbuch qsos;
        qsos.uebernimm(mitcalls(3), nullptr);
        Listenmodell modell(qsos);
        modell.zeige(neuestezuerst(3));
        QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);
        qsos.overwrite(2, {"NEU", "K01", "", "", "", "20 m", "SSB"});
        QCOMPARE(geaendert.count(), 1);
        QCOMPARE(modell.index(0, 1).data().toString(), QStringLiteral("NEU"));
        qsos.append(std::vector<Felder>{{"D", "K01", "", "", "", "20 m", "SSB"},
                                        {"E", "K01", "", "", "", "20 m", "SSB"}});
        QCOMPARE(geaendert.count(), 3);
        QCOMPARE(modell.listenzeilen(), 3);
    }
};

QTEST_MAIN(TestListenmodell)
#include "tst_listenmodell.moc"
