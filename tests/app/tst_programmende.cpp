#include "ablage/dateinamen.h"
#include "adif/adifdatei.h"
#include "adif/fremdlogs.h"
#include "adif/logproben.h"
#include "app/hauptfenster.h"
#include "app/start.h"
#include "check/uhr.h"
#include "sitzung/startlesung.h"
#include "ui/boxfaenger.h"
#include "ui/haupt.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// In the child: every message box is told on the output, one line each.
void melde(QMessageBox& box) {
    std::printf("BOX %s: %s\n", qPrintable(boxart(box)), box.text().toUtf8().constData());
    std::fflush(stdout);
}

void sage(const char* zeile) {
    std::puts(zeile);
    std::fflush(stdout);
}

// What the session manager does when it saves the session; at the end of
// the session it then tells Qt to quit, which closes the window.
void sitzungsicherung() {
    emit qGuiApp->commitDataRequest(*qApp->findChild<QSessionManager*>());
}

// While a box of the end is up, the window is closed once more and the
// process gets SIGTERM; the box is answered once both had time to arrive.
void nochmalsbeenden(QMessageBox& box) {
    QCloseEvent nochmal;
    QCoreApplication::sendEvent(hauptfenster(), &nochmal);
    ::raise(SIGTERM);
    QTimer::singleShot(200, &box, [&box] { klickeok(box); });
}

Boxfaenger::Umgang antwort(const QByteArray& art) {
    if (art == "nochmals") return nochmalsbeenden;
    // A box is answered with OK only where a user is there to answer it.
    if (art == "schliessen" || art == "abgebrochen" || art == "journalweg") return klickeok;
    return {};
}

// The child: the real program run, ended as the parent asks.
int lauf(const QByteArray& art) {
    const Boxfaenger faenger(melde, antwort(art));
    QTimer::singleShot(0, [art] {
        sage("bereit");
        if (art == "schliessen" || art == "nochmals") hauptfenster()->close();
        if (art == "sitzung") {
            sitzungsicherung();
            QEvent ende(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &ende);
        }
        // A logout that is cancelled after the data were saved: the program
        // goes on, until the user closes it.
        if (art == "abgebrochen") {
            sitzungsicherung();
            QTimer::singleShot(300, [] {
                sage("läuft noch");
                hauptfenster()->close();
            });
        }
        // The journal cannot begin anew at the checkpoint; the user closes
        // the window later.
        if (art == "journalweg") {
            QFile::remove(dateinamen::journal());
            QDir().mkdir(dateinamen::journal());
            sitzungsicherung();
            hauptfenster()->close();
        }
        // What Qt does when the display connection is lost.
        if (art == "exit") std::exit(1);
    });
    // The files are read beside the window's start, as the program does.
    Startlesung lesung(std::launch::async);
    return programmlauf(lesung);
}

// A child that works in the folder, with its home folder there too, so that
// no file of a test reaches the real one; started on the run art.
void starte(QProcess& kind, const QTemporaryDir& ordner, const QString& art) {
    kind.setWorkingDirectory(ordner.path());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("HOME", ordner.path());
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(), {"--lauf", art});
}

const QString probe = testdatei("zeichenlaengen-kopfkommentar.adi");

}  // namespace

class TestProgrammende : public QObject {
    Q_OBJECT
  private slots:
    void ende_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("boxen");
        QTest::addColumn<int>("fehlerausgabe");
        QTest::newRow("Fenster geschlossen") << "schliessen" << 0 << 0 << 1 << 0;
        QTest::newRow("während der Box am Ende nochmals geschlossen und SIGTERM")
            << "nochmals" << 0 << 0 << 1 << 0;
        QTest::newRow("SIGTERM") << "signal" << SIGTERM << 0 << 0 << 1;
        QTest::newRow("SIGINT") << "signal" << SIGINT << 0 << 0 << 1;
        QTest::newRow("SIGHUP") << "signal" << SIGHUP << 0 << 0 << 1;
        QTest::newRow("Sitzungsende") << "sitzung" << 0 << 0 << 0 << 1;
        QTest::newRow("Abmelden abgebrochen") << "abgebrochen" << 0 << 0 << 1 << 1;
        QTest::newRow("Qt beendet selbst") << "exit" << 0 << 1 << 0 << 1;
    }
    // A log of another program, and the program ends: the former file is
    // kept beside the new one, which holds each record as one line; once.
    // Only where the user closed the window is there a box; every other end
    // says it on the error output and is over in a few seconds.
    void ende() {
        QFETCH(QString, art);
        QFETCH(int, signal);
        QFETCH(int, code);
        QFETCH(int, boxen);
        QFETCH(int, fehlerausgabe);
        QVERIFY2(QFileInfo::exists(probe), qPrintable("Testdatei fehlt: " + probe));
        QTemporaryDir ordner;
        QVERIFY(QFile::copy(probe, ordner.filePath("LDK.ADI")));
        QProcess kind;
        starte(kind, ordner, art);
        QVERIFY(kind.waitForStarted());
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit\n") && kind.waitForReadyRead(60000))
            ausgabe += kind.readAllStandardOutput();
        QVERIFY2(ausgabe.contains("bereit\n"), ausgabe.constData());
        if (signal != 0) ::kill(static_cast<pid_t>(kind.processId()), signal);
        const bool beendet = kind.waitForFinished(10000);
        ausgabe += kind.readAllStandardOutput();
        const QByteArray fehler = kind.readAllStandardError();
        QVERIFY2(beendet, (ausgabe + fehler).constData());

        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), code);
        QsoListe qsos;
        ladeqsos(qsos, probe);
        QCOMPARE(inhalt(ordner.filePath("LDK-alt-1.ADI")), inhalt(probe));
        QCOMPARE(inhalt(ordner.filePath("LDK.ADI")), geschrieben(qsos));
        QVERIFY(!QFile::exists(ordner.filePath("LDK-alt-2.ADI")));
        QCOMPARE(ausgabe.count("BOX "), qsizetype(boxen));
        QCOMPARE(ausgabe.count("LDK-alt-1.ADI"), qsizetype(boxen));
        QCOMPARE(fehler.count("LDK-alt-1.ADI"), qsizetype(fehlerausgabe));
        if (art == "abgebrochen") QVERIFY2(ausgabe.contains("läuft noch\n"), ausgabe.constData());
    }

    // SIGTERM while the rewrite of a big log runs, the window already gone:
    // the rewrite goes on to its end, and no second one follows, which
    // would find the file changed since the start and set it aside.
    void signalwaehrendneuschreiben() {
        QsoListe qsos;
        for (int i = 0; i < 300000; ++i)
            qsos.append(
                {QStringLiteral("DL%1").arg(i), "K01", "Ort", "01.02.2023", "12:34", "2 m", "FM"});
        const QByteArray log = geschrieben(qsos);
        QTemporaryDir ordner;
        QFile datei(ordner.filePath("LDK.ADI"));
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(log) == log.size());
        datei.close();
        QProcess kind;
        starte(kind, ordner, "schliessen");
        QVERIFY(kind.waitForStarted());
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit\n") && kind.waitForReadyRead(60000))
            ausgabe += kind.readAllStandardOutput();
        QVERIFY2(ausgabe.contains("bereit\n"), ausgabe.constData());
        // The rewrite runs while its new file lies beside the log.
        const QDir dir(ordner.path());
        bool geschickt = false;
        for (QDeadlineTimer frist(60000); !geschickt && !frist.hasExpired();) {
            if (!dir.entryList({"LDK.ADI.*"}, QDir::Files | QDir::Hidden).isEmpty()) {
                ::kill(static_cast<pid_t>(kind.processId()), SIGTERM);
                geschickt = true;
            } else if (kind.state() == QProcess::NotRunning) {
                break;
            }
        }
        QVERIFY2(geschickt, "das Neuschreiben war nicht zu sehen");
        QVERIFY(kind.waitForFinished(60000));
        ausgabe += kind.readAllStandardOutput();
        const QByteArray fehler = kind.readAllStandardError();
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), 0);
        QCOMPARE(inhalt(ordner.filePath("LDK.ADI")), log);
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{"LDK.ADI"});
        QVERIFY2(!ausgabe.contains("BOX "), ausgabe.constData());
        QVERIFY2(!fehler.contains("LDK"), fehler.constData());
    }

    // A start that read the log whole leaves a copy of it in the folder of
    // the copies; the next start on the same day adds none, though the end
    // of the first rewrote the log. A start without a log copies nothing.
    void sicherung() {
        QTemporaryDir ordner;
        QVERIFY(QFile::copy(probe, ordner.filePath("LDK.ADI")));
        const QString kopie =
            QStringLiteral("Sicherungen/LDK-%1.ADI").arg(uhr::heute().toString(Qt::ISODate));
        for (int lauf = 0; lauf < 2; ++lauf) {
            QProcess kind;
            starte(kind, ordner, "schliessen");
            QVERIFY(kind.waitForFinished(60000));
            QCOMPARE(kind.exitCode(), 0);
            QCOMPARE(inhalt(ordner.filePath(kopie)), inhalt(probe));
            QCOMPARE(QDir(ordner.filePath("Sicherungen")).entryList(QDir::Files),
                     QStringList{QFileInfo(kopie).fileName()});
        }
        QVERIFY(inhalt(ordner.filePath("LDK.ADI")) != inhalt(probe));

        QTemporaryDir leer;
        QProcess kind;
        starte(kind, leer, "schliessen");
        QVERIFY(kind.waitForFinished(60000));
        QVERIFY(!QFileInfo::exists(leer.filePath("Sicherungen")));
    }

    // That the run is no longer protected after a checkpoint is an error,
    // and its box says so with the error icon.
    void journalfehlernachsicherung() {
        QTemporaryDir ordner;
        QProcess kind;
        starte(kind, ordner, "journalweg");
        QVERIFY(kind.waitForFinished(60000));
        QCOMPARE(kind.exitCode(), 0);
        QList<QByteArray> boxen;
        for (const QByteArray& zeile : kind.readAllStandardOutput().split('\n'))
            if (zeile.startsWith("BOX ") && zeile.contains("nicht gegen einen Absturz"))
                boxen << zeile;
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen[0].startsWith("BOX Fehler: "), boxen[0].constData());
    }

    // Nothing to read, nothing to lose: the log comes into being at the end,
    // without a word.
    void ohnedateien() {
        QTemporaryDir ordner;
        QProcess kind;
        starte(kind, ordner, "schliessen");
        QVERIFY(kind.waitForFinished(60000));
        QCOMPARE(kind.exitCode(), 0);
        QVERIFY(!kind.readAllStandardOutput().contains("BOX "));
        QVERIFY(QFileInfo::exists(ordner.filePath("LDK.ADI")));
        QCOMPARE(QFileInfo(ordner.filePath("LDK.ADI")).size(), 0);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{"LDK.ADI"});
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--lauf") == 0) return lauf(argv[2]);
    TestProgrammende test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programmende.moc"
