// An import taken into the log in one step, and taken back exactly, while
// nothing else has changed the log.

#include "log/logbuch.h"
#include "sitzung/einlesung.h"

#include "log/fehler.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// Holds what the journal would be handed, one entry per write.
struct Mitschrift {
    // One entry per write: each call of the Logvermerk that vermerk returns appends the whole
    // batch it was handed, so a test can count the writes and the changes in each. The lambda
    // captures this, so the Mitschrift has to outlive any log holding it.
    std::vector<std::vector<Logaenderung>> schreibvorgaenge;
    Logvermerk vermerk() {
        return [this](const std::vector<Logaenderung>& a) { schreibvorgaenge.push_back(a); };
    }
};

Felder qso(const QString& call) {
    return {call, "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"};
}

// The calls in log order, enough to compare the log's content position by position.
QStringList calls(const Logbuch& log) {
    QStringList c;
    for (int i = 0; i < log.count(); ++i) c << log.read(i).call;
    return c;
}

}  // namespace

class TestEinlesung : public QObject {
    Q_OBJECT

    Mitschrift mitschrift_;
    // Replaced by a new object in init, so connections a test made to the previous log are gone
    // with it.
    std::unique_ptr<Logbuch> buch_;
    Logbuch& log() { return *buch_; }

  private slots:
    // A fresh log of two QSOs for each test, which forgets its listeners.
    void init() {
        mitschrift_.schreibvorgaenge.clear();
        buch_ = std::make_unique<Logbuch>();
        QsoListe alt;
        alt.append(qso("ALT1"));
        alt.append(qso("ALT2"));
        // Taking over a list writes nothing through the vermerk: zuviele_entfernt expects no write
        // at all after init.
        log().uebernimm(std::move(alt), mitschrift_.vermerk());
    }

    void hin_und_zurueck() {
        QList<Logaenderung> gehoert;
        connect(&log(), &Logbuch::veraendert, this, [&](const Logaenderung& a) { gehoert << a; });
        // The import holds one that the log has too: only the import's own go.
        Einlesung e(log(), {qso("NEU1"), qso("ALT1"), qso("NEU3")});
        // The log keeps the duplicate: ALT1 now stands twice, and the added copy counts among the
        // import's three.
        QCOMPARE(calls(log()), (QStringList{"ALT1", "ALT2", "NEU1", "ALT1", "NEU3"}));
        QCOMPARE(e.anzahl(), 3);
        QVERIFY(e.umkehrbar());
        // The three additions reach the journal as one write, while listeners hear of each one;
        // the last lands at index 4, behind the two old QSOs and the first two added.
        QCOMPARE(mitschrift_.schreibvorgaenge.size(), size_t(1));
        QCOMPARE(mitschrift_.schreibvorgaenge[0].size(), size_t(3));
        QCOMPARE(gehoert.size(), 3);
        QCOMPARE(gehoert[2].index, 4);

        QSignalSpy verfallen(&e, &Einlesung::verfallen);
        QVERIFY(e.rueckgaengig());
        QCOMPARE(calls(log()), (QStringList{"ALT1", "ALT2"}));
        QCOMPARE(mitschrift_.schreibvorgaenge.size(), size_t(2));
        // The undo is a single write as well, removing from the back: NEU3 at index 4 first and
        // NEU1 at index 2 last, so each index still holds when its removal is applied.
        const std::vector<Logaenderung>& weg = mitschrift_.schreibvorgaenge[1];
        QCOMPARE(weg.size(), size_t(3));
        QCOMPARE(weg[0].art, Aenderung::geloescht);
        QCOMPARE(weg[0].index, 4);
        QCOMPARE(weg[0].qso.call, QString("NEU3"));
        QCOMPARE(weg[2].index, 2);
        QCOMPARE(weg[2].qso.call, QString("NEU1"));
        QCOMPARE(gehoert.size(), 6);
        // The undo itself lets the import expire, once; a second undo then fails and leaves the
        // log as it is.
        QCOMPARE(verfallen.size(), 1);
        QVERIFY(!e.umkehrbar());
        QVERIFY(!e.rueckgaengig());
        QCOMPARE(calls(log()), (QStringList{"ALT1", "ALT2"}));
    }

    // Any other change of the log after the import keeps it in.
    void verfaellt_data() {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QStringList>("danach");
        QTest::newRow("eines gespeichert")
            << "append" << QStringList{"ALT1", "ALT2", "NEU1", "NEU2", "X"};
        QTest::newRow("ein eingelesenes geändert")
            << "overwrite" << QStringList{"ALT1", "ALT2", "NEU1", "X"};
        QTest::newRow("ein altes gelöscht") << "remove" << QStringList{"ALT2", "NEU1", "NEU2"};
        QTest::newRow("ein zweites Einlesen")
            << "einlesen" << QStringList{"ALT1", "ALT2", "NEU1", "NEU2", "X"};
        QTest::newRow("neu geladen") << "neuladen" << QStringList{"Y"};
    }
    // Each of these changes makes the import expire at once; the refused undo then changes nothing
    // and writes nothing. With overwrite, index 3 is NEU2, which X replaces.
    void verfaellt() {
        QFETCH(QString, aenderung);
        QFETCH(QStringList, danach);
        Einlesung e(log(), {qso("NEU1"), qso("NEU2")});
        QSignalSpy verfallen(&e, &Einlesung::verfallen);
        std::optional<Einlesung> zweite;
        if (aenderung == "append") log().append(qso("X"));
        if (aenderung == "overwrite") log().overwrite(3, qso("X"));
        if (aenderung == "remove") log().remove(0);
        if (aenderung == "einlesen") zweite.emplace(log(), std::vector<Felder>{qso("X")});
        if (aenderung == "neuladen") {
            QsoListe l;
            l.append(qso("Y"));
            log().uebernimm(std::move(l), mitschrift_.vermerk());
        }
        QCOMPARE(verfallen.size(), 1);
        QVERIFY(!e.umkehrbar());
        const size_t geschrieben = mitschrift_.schreibvorgaenge.size();
        QVERIFY(!e.rueckgaengig());
        QCOMPARE(calls(log()), danach);
        QCOMPARE(mitschrift_.schreibvorgaenge.size(), geschrieben);
        // The second import is the log's last change, so it can still be taken back.
        if (zweite) QVERIFY(zweite->rueckgaengig());
    }

    // An import of nothing has nothing to take back.
    void nichts_eingelesen() {
        Einlesung e(log(), {});
        QVERIFY(!e.umkehrbar());
        QVERIFY(!e.rueckgaengig());
        QCOMPARE(calls(log()), (QStringList{"ALT1", "ALT2"}));
    }

    void zuviele_entfernt() {
        // Asking to remove 3 from a log of 2 throws Bereichsfehler before anything is removed or
        // written.
        QVERIFY_THROWS_EXCEPTION(Bereichsfehler, log().entferneletzte(3));
        QCOMPARE(calls(log()), (QStringList{"ALT1", "ALT2"}));
        QCOMPARE(mitschrift_.schreibvorgaenge.size(), size_t(0));
    }
};

QTEST_GUILESS_MAIN(TestEinlesung)
#include "tst_einlesung.moc"
