#include "app/start.h"
#include "files/adifdatei.h"
#include "files/startlesung.h"
#include "ui/haupt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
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

// In the child: every message box is answered with OK and told on the
// output, one line each.
class Boxmelder : public QObject {
  public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* box = qobject_cast<QMessageBox*>(objekt);
        if (box && ereignis->type() == QEvent::Show) {
            const char* art = box->icon() == QMessageBox::Critical ? "Fehler" : "Hinweis";
            std::printf("BOX %s: %s\n", art, box->text().toUtf8().constData());
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                box, [box] { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

TForm1* hauptfenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(w)) return form;
    return nullptr;
}

// The child: the real program run, ended as the parent asks.
int lauf(const QByteArray& art) {
    Boxmelder melder;
    qApp->installEventFilter(&melder);
    QTimer::singleShot(0, [art] {
        std::puts("bereit");
        std::fflush(stdout);
        if (art == "schliessen") hauptfenster()->close();
        // What the session manager does when the desktop session ends.
        if (art == "sitzung") emit qGuiApp->commitDataRequest(*qApp->findChild<QSessionManager*>());
        // What Qt does when the display connection is lost.
        if (art == "exit") std::exit(1);
    });
    // The files are read beside the window's start, as the program does.
    Startlesung lesung(std::launch::async);
    return programmlauf(lesung);
}

// A child that works in the folder, with its home folder there too, so that
// no file of a test reaches the real one.
void bereite(QProcess& kind, const QTemporaryDir& ordner) {
    kind.setWorkingDirectory(ordner.path());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("HOME", ordner.path());
    kind.setProcessEnvironment(umgebung);
}

QByteArray inhalt(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return "(nicht lesbar)";
    return f.readAll();
}

QByteArray geschrieben(const QsoListe& qsos) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    schreibeqsos(qsos, puffer, "LDK.ADI");
    return puffer.data();
}

const char* const probe = KW_PROBEN "/worldradioleague-utf8-char-lengths.adi";

}  // namespace

class TestProgrammende : public QObject {
    Q_OBJECT
  private slots:
    void ende_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("code");
        QTest::newRow("Fenster geschlossen") << "schliessen" << 0 << 0;
        QTest::newRow("SIGTERM") << "signal" << SIGTERM << 0;
        QTest::newRow("SIGINT") << "signal" << SIGINT << 0;
        QTest::newRow("SIGHUP") << "signal" << SIGHUP << 0;
        QTest::newRow("Sitzungsende") << "sitzung" << 0 << 0;
        QTest::newRow("Qt beendet selbst") << "exit" << 0 << 1;
    }
    // A log of another program, and the program ends: the former file is
    // kept beside the new one, which holds each record as one line; once.
    void ende() {
        QFETCH(QString, art);
        QFETCH(int, signal);
        QFETCH(int, code);
        QTemporaryDir ordner;
        QVERIFY(QFile::copy(probe, ordner.filePath("LDK.ADI")));
        QProcess kind;
        bereite(kind, ordner);
        kind.start(QCoreApplication::applicationFilePath(), {"--lauf", art});
        QVERIFY(kind.waitForStarted());
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit\n") && kind.waitForReadyRead(60000))
            ausgabe += kind.readAllStandardOutput();
        QVERIFY2(ausgabe.contains("bereit\n"), ausgabe.constData());
        if (signal != 0) ::kill(static_cast<pid_t>(kind.processId()), signal);
        QVERIFY(kind.waitForFinished(60000));
        ausgabe += kind.readAllStandardOutput();
        const QByteArray fehlerausgabe = kind.readAllStandardError();

        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), code);
        QsoListe qsos;
        ladeqsos(qsos, QString::fromUtf8(probe));
        QCOMPARE(inhalt(ordner.filePath("LDK-alt-1.ADI")), inhalt(probe));
        QCOMPARE(inhalt(ordner.filePath("LDK.ADI")), geschrieben(qsos));
        QVERIFY(!QFile::exists(ordner.filePath("LDK-alt-2.ADI")));
        // The user is told once which file holds what: in a box, or without
        // a display on the error output.
        const QByteArray gesagt = art == "exit" ? fehlerausgabe : ausgabe;
        QCOMPARE(gesagt.count("LDK-alt-1.ADI"), qsizetype(1));
        QCOMPARE(ausgabe.count("BOX "), qsizetype(art == "exit" ? 0 : 1));
    }

    // Nothing to read, nothing to lose: the log comes into being at the end,
    // without a word.
    void ohnedateien() {
        QTemporaryDir ordner;
        QProcess kind;
        bereite(kind, ordner);
        kind.start(QCoreApplication::applicationFilePath(), {"--lauf", "schliessen"});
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
