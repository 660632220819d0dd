// A copy of a file's bytes into a new file, on each of its ways: blocks
// shared on the disk, the system's copy, blocks through memory. Each must
// give exactly the bytes asked for, cut at every place of a block, and
// leave nothing under a name when it stops or fails; the blocks through
// memory are the way that shares no shortcut with the others.

#include "ablage/ordnertest.h"
#include "datei/kopie.h"
#include "datei/lesedatei.h"
#include "datei/neuedatei.h"
#include "log/fehler.h"

#include <QDir>
#include <QTest>
#include <cerrno>

Q_DECLARE_METATYPE(Kopierweg)

namespace {

constexpr qint64 block = 4096;

// Bytes that differ from block to block and within one, so that a block
// copied twice or from the wrong place shows.
QByteArray bytes(qint64 laenge) {
    QByteArray b(laenge, Qt::Uninitialized);
    for (qint64 i = 0; i < laenge; ++i) b[i] = char((i * 131 + i / block * 7) & 0xFF);
    return b;
}

void alleWege() {
    QTest::addColumn<Kopierweg>("weg");
    for (const auto& [name, weg] :
         {std::pair{"geteilt", Kopierweg::klon}, std::pair{"im System", Kopierweg::kern},
          std::pair{"in Blöcken", Kopierweg::bloecke}})
        QTest::newRow(name) << weg;
}

QStringList dateien() {
    return QDir().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

class TestKopie : public Ordnertest {
    Q_OBJECT

  private slots:
    // The first laenge bytes of a file that holds more, on every way.
    void genau_data() {
        QTest::addColumn<Kopierweg>("weg");
        QTest::addColumn<qint64>("laenge");
        QTest::addColumn<qint64>("mehr");  // bytes in the file past laenge
        for (const auto& [name, weg] :
             {std::pair{"geteilt", Kopierweg::klon}, std::pair{"im System", Kopierweg::kern},
              std::pair{"in Blöcken", Kopierweg::bloecke}})
            for (const qint64 laenge :
                 {qint64(0), qint64(1), block - 1, block, block + 1, 3 * block + 5, 64 * block})
                for (const qint64 mehr : {qint64(0), qint64(100)})
                    QTest::addRow("%s, %lld Bytes, %lld mehr", name, laenge, mehr)
                        << weg << laenge << mehr;
    }
    void genau() {
        QFETCH(Kopierweg, weg);
        QFETCH(qint64, laenge);
        QFETCH(qint64, mehr);
        const QByteArray quelle = bytes(laenge + mehr);
        QVERIFY(schreibe("quelle", quelle));
        {
            const Deskriptor von(oeffnezumlesen("quelle"));
            Neuedatei kopie("ziel");
            QVERIFY(kopiere(von.fd(), "quelle", kopie, laenge, {}, weg, block));
            kopie.ersetze("ziel");
        }
        QCOMPARE(inhalt("ziel"), quelle.left(laenge));
        QCOMPARE(dateien(), (QStringList{"quelle", "ziel"}));
    }

    // A file shorter than the copy expects is an input/output error, and
    // nothing is left of the copy.
    void zukurz_data() { alleWege(); }
    void zukurz() {
        QFETCH(Kopierweg, weg);
        QVERIFY(schreibe("quelle", bytes(block + 10)));
        try {
            const Deskriptor von(oeffnezumlesen("quelle"));
            Neuedatei kopie("ziel");
            kopiere(von.fd(), "quelle", kopie, 3 * block, {}, weg, block);
            QFAIL("Die zu kurze Datei wurde ganz kopiert");
        } catch (const EAFehler& fehler) {
            QCOMPARE(fehler.systemcode(), EIO);
            QVERIFY2(fehler.text().contains("quelle"), qPrintable(fehler.text()));
        }
        QCOMPARE(dateien(), QStringList{"quelle"});
    }

    // Asked to stop at any step, before the first block, between two or at
    // the end, the copy stops and leaves nothing.
    void halt_data() {
        QTest::addColumn<Kopierweg>("weg");
        QTest::addColumn<int>("bei");  // the question that says stop
        for (const auto& [name, weg] :
             {std::pair{"im System", Kopierweg::kern}, std::pair{"in Blöcken", Kopierweg::bloecke}})
            for (const int bei : {1, 2, 4, 5})
                QTest::addRow("%s, bei der %d. Frage", name, bei) << weg << bei;
        QTest::newRow("geteilt, am Ende") << Kopierweg::klon << 100;
    }
    void halt() {
        QFETCH(Kopierweg, weg);
        QFETCH(int, bei);
        QVERIFY(schreibe("quelle", bytes(3 * block + 5)));
        int gefragt = 0;
        {
            const Deskriptor von(oeffnezumlesen("quelle"));
            Neuedatei kopie("ziel");
            // The way that shares blocks may be done in one step; it stops at
            // its end then.
            const Halt halt = [&] { return ++gefragt >= bei || weg == Kopierweg::klon; };
            QVERIFY(!kopiere(von.fd(), "quelle", kopie, 3 * block + 5, halt, weg, block));
        }
        QVERIFY(gefragt >= 1);
        QCOMPARE(dateien(), QStringList{"quelle"});
    }
};

QTEST_GUILESS_MAIN(TestKopie)
#include "tst_kopie.moc"
