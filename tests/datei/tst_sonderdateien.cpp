// What is not a plain file, or is far too large, under the names of the two
// files that the start reads: each is refused at once with a German message
// that names it, and the start goes on. Nothing may wait for a writer, read
// without end, or ask for memory by what the file does not hold.

#include "ablage/ordnertest.h"
#include "adif/adifdatei.h"
#include "adif/logproben.h"
#include "adressraum.h"
#include "datei/ganzlesen.h"
#include "datei/lesedatei.h"
#include "log/fehler.h"
#include "sitzung/ldkliste.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>

namespace {

// "fifo", "null" (a device without end), "ordner", "riesig" (a plain file
// one byte over the given limit, holes only, so that it costs no disk).
bool lege(const QString& art, const QString& name, qint64 grenze) {
    const QByteArray pfad = QFile::encodeName(name);
    if (art == "fifo") return ::mkfifo(pfad.constData(), 0600) == 0;
    if (art == "null") return ::symlink("/dev/zero", pfad.constData()) == 0;
    if (art == "ordner") return QDir().mkdir(name);
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT, 0600);
    const bool gut = fd >= 0 && ::ftruncate(fd, grenze + 1) == 0;
    if (fd >= 0) ::close(fd);
    return gut;
}

// Runs the read on a thread of its own. A read that still waits after the
// time is let go by a writer that opens the pipe and closes it at once, so
// that the test fails instead of hanging.
template <class Lesen>
bool endetbald(const QString& name, Lesen&& lesen, QString& fehlertext, int& code) {
    auto ergebnis = std::async(std::launch::async, [&] {
        try {
            lesen();
        } catch (const EAFehler& fehler) {
            fehlertext = fehler.text();
            code = fehler.systemcode();
        }
    });
    if (ergebnis.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
    const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    ergebnis.wait();
    return false;
}

// Run as a child under a limit of its address space: reads the file as the
// start does and says how many QSOs it found.
int leseunterlimit(const QString& datei, qint64 limit) {
    const rlimit grenze{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    if (::setrlimit(RLIMIT_AS, &grenze) != 0) return 2;
    QsoListe qsos;
    ladeqsos(qsos, datei);
    std::printf("%d\n", qsos.count());
    return 0;
}

}  // namespace

class TestSonderdateien : public Ordnertest {
    Q_OBJECT

  private slots:
    void abgewiesen_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("liste");  // LDKLISTE.CSV, else LDK.ADI
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        for (const bool liste : {false, true}) {
            const char* datei = liste ? "Liste" : "Log";
            QTest::addRow("benannte Pipe als %s", datei)
                << "fifo" << liste << "eine benannte Pipe" << ENXIO;
            QTest::addRow("Nullgerät als %s", datei) << "null" << liste << "ein Gerät" << ENXIO;
            QTest::addRow("Ordner als %s", datei) << "ordner" << liste << "ein Ordner" << EISDIR;
            const qint64 grenze = liste ? listengrenze : loggrenze;
            QTest::addRow("übergroße Datei als %s", datei)
                << "riesig" << liste << QString("größer als %1 MB").arg(grenze >> 20) << EFBIG;
        }
    }
    void abgewiesen() {
        QFETCH(QString, art);
        QFETCH(bool, liste);
        QFETCH(QString, text);
        QFETCH(int, code);
        const QString name = liste ? QStringLiteral("LDKLISTE.CSV") : QStringLiteral("LDK.ADI");
        QVERIFY(lege(art, name, liste ? listengrenze : loggrenze));
        QsoListe qsos;
        QString fehlertext;
        int systemcode = 0;
        const bool bald = endetbald(
            name,
            [&] {
                if (liste)
                    ladeldkliste(name);
                else
                    ladeqsos(qsos, name);
            },
            fehlertext, systemcode);
        QVERIFY2(bald, "das Lesen wartet auf einen Schreiber");
        QCOMPARE(systemcode, code);
        QVERIFY2(fehlertext.contains("„" + name + "“") && fehlertext.contains(text),
                 qPrintable(fehlertext));
        QCOMPARE(qsos.count(), 0);
    }

    // A file that grows without end while it is read stops at the limit, and
    // what was read stays.
    void ohneende() {
        const int fd = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const Deskriptor halter(fd);
        constexpr qint64 grenze = 3 * 1024 * 1024;
        const Gelesen g = liesganz(fd, 0, grenze);
        QCOMPARE(g.fehler, EFBIG);
        QVERIFY(g.puffer.bytes().size() > grenze);
        QVERIFY(g.puffer.bytes().size() <= 2 * grenze + 64 * 1024);
    }

    // Room is taken by the records that a file holds, not by its lines: blank
    // lines by the million, alone or around a record, read in a child whose
    // address space is far too small for a QSO per line.
    void leerzeilen_data() {
        QTest::addColumn<QByteArray>("davor");
        QTest::addColumn<QByteArray>("dahinter");
        QTest::addColumn<int>("qsos");
        const QByteArray satz = "<CALL:6>DL1ABC <EOR>\r\n";
        QTest::newRow("nur Leerzeilen") << QByteArray() << QByteArray() << 0;
        QTest::newRow("ein Satz davor") << satz << QByteArray() << 1;
        QTest::newRow("ein Satz dahinter, ohne <EOR>")
            << QByteArray() << QByteArray("<CALL:6>DL1ABC\r\n") << 1;
    }
    void leerzeilen() {
#ifdef KW_ASAN
        QSKIP(
            "AddressSanitizer hält seinen Schattenspeicher im Adressraum; eine Grenze des "
            "Adressraums prüft hier nichts");
#endif
        QFETCH(QByteArray, davor);
        QFETCH(QByteArray, dahinter);
        QFETCH(int, qsos);
        constexpr int zeilen = 8 * 1000 * 1000;
        QVERIFY(schreibe("LDK.ADI", davor + QByteArray(zeilen, '\n') + dahinter));
        QProcess kind;
        kind.start(QCoreApplication::applicationFilePath(),
                   {"--unterlimit", QDir::current().filePath("LDK.ADI"),
                    QString::number(qint64(1) << 30)});
        QVERIFY(kind.waitForFinished(120000));
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QVERIFY2(kind.exitCode() == 0, kind.readAllStandardError().constData());
        QCOMPARE(kind.readAllStandardOutput().trimmed().toInt(), qsos);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 3 && qstrcmp(argv[1], "--unterlimit") == 0)
        return leseunterlimit(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    TestSonderdateien test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sonderdateien.moc"
