#include "ablage/dateinamen.h"
#include "ablage/sperre.h"
#include "adif/adifdatei.h"
#include "adif/fremddatei.h"
#include "adif/logproben.h"
#include "adressraum.h"
#include "app/hauptfenster.h"
#include "app/start.h"
#include "schritt.h"
#include "sitzung/einlesevorschau.h"
#include "sitzung/einlesung.h"
#include "sitzung/logsitzung.h"
#include "sitzung/startlesung.h"
#include "teile.h"
#include "ui/boxfaenger.h"
#include "ui/fensterteile.h"
#include "ui/haupt.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

void sage(const QByteArray& zeile) {
    std::fputs((zeile + '\n').constData(), stdout);
    std::fflush(stdout);
}

QString call(int n) {
    return QStringLiteral("DL%1").arg(n, 4, 10, QLatin1Char('0'));
}

QString ldk(int n) {
    return QStringLiteral("A%1").arg(n, 3, 10, QLatin1Char('0'));
}

// In the child: every box is told on the output and answered: OK, or for
// the question at the end what KW_ANTWORT says, after the room that
// KW_FUELLER takes was made free.
bool istfrage(const QMessageBox& box) {
    return box.button(QMessageBox::Retry) != nullptr;
}

void melde(QMessageBox& box) {
    sage("BOX " + QByteArray(istfrage(box) ? "Frage" : "Meldung") + ": " +
         box.text().toUtf8().replace('\n', ' '));
}

void antworte(QMessageBox& box) {
    if (!istfrage(box)) return box.button(QMessageBox::Ok)->click();
    if (qEnvironmentVariable("KW_ANTWORT") == "beenden")
        return box.button(QMessageBox::Discard)->click();
    QFile::remove(qEnvironmentVariable("KW_FUELLER"));
    box.button(QMessageBox::Retry)->click();
}

// Through the entry fields and the button, as the user saves a QSO.
void speichere(TForm1& f, int n) {
    const int vorher = f.sitzung().count();
    teil<QLineEdit>(f, "ecall")->setText(call(n));
    teil<QLineEdit>(f, "eldk")->setText(ldk(n));
    teil<QLineEdit>(f, "estandort")->setText(QStringLiteral("Ort"));
    teil<QLineEdit>(f, "edatum")->setText(QStringLiteral("01.02.2023"));
    teil<QLineEdit>(f, "ezeit")->setText(QStringLiteral("12:34"));
    teil<QComboBox>(f, "eband")->setCurrentText(QStringLiteral("20 m"));
    teil<QComboBox>(f, "emode")->setCurrentText(QStringLiteral("SSB"));
    teil<QPushButton>(f, "btnb1")->click();
    sage((f.sitzung().count() > vorher ? "gespeichert " : "abgewiesen ") + QByteArray::number(n));
}

// The commands of the parent, one a line: "speichere N", "dauer N" (saves
// N, N+1, ... until the process dies), "einlesen DATEI", "sichere" (a
// checkpoint of the desktop session) and "schliesse".
void befolge(const QByteArray& zeile) {
    TForm1& f = *hauptfenster();
    const QList<QByteArray> w = zeile.trimmed().split(' ');
    if (w[0] == "speichere") speichere(f, w[1].toInt());
    if (w[0] == "schliesse") f.close();
    if (w[0] == "sichere") {
        emit qGuiApp->commitDataRequest(*qApp->findChild<QSessionManager*>());
        sage("gesichert");
    }
    // The import as the window runs it, the choice at its defaults and the
    // district from DARC_DOK.
    if (w[0] == "einlesen") {
        Logsitzung& s = f.sitzung();
        const Fremddatei datei = liesfremddatei(QString::fromUtf8(w[1]));
        const Einlesevorschau v = vorschau(datei, datei.feld(u"darc_dok"), s.qsos(), s.ldkliste());
        const Einlesung e(s, v.zunehmen(Einlesewahl()));
        sage("eingelesen " + QByteArray::number(e.anzahl()));
    }
    if (w[0] == "dauer") {
        auto weiter = std::make_shared<std::function<void(int)>>();
        *weiter = [&f, weiter](int n) {
            speichere(f, n);
            QTimer::singleShot(0, [weiter, n] { (*weiter)(n + 1); });
        };
        (*weiter)(w[1].toInt());
    }
}

// The child: the program as its entry runs it, the lock first.
int kopie() {
    const Boxfaenger faenger(melde, antworte);
    const Sperre sperre(dateinamen::sperre());
    if (sperre.haeltab()) {
        sage("besetzt");
        return zweiterlauf(sperre);
    }
    sperrhinweis(sperre);
    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&eingabe, &QSocketNotifier::activated, [&eingabe] {
        char zeile[256];
        const ssize_t n = ::read(STDIN_FILENO, zeile, sizeof zeile);
        if (n <= 0) return eingabe.setEnabled(false);
        for (const QByteArray& befehl : QByteArray(zeile, n).split('\n'))
            if (!befehl.isEmpty()) befolge(befehl);
    });
    QTimer::singleShot(
        0, [] { sage("bereit " + QByteArray::number(hauptfenster()->sitzung().count())); });
    Startlesung lesung(std::launch::async);
    return programmlauf(lesung);
}

QByteArray ldkliste() {
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i) bytes += ldk(i).toLatin1() + ";Kreis\r\n";
    return bytes;
}

// How the child runs: as another user than root, whose files it may not
// read, and in an address space too small for a file read as one piece.
struct Kindrechte {
    bool niemand = false;
    bool speichergrenze = false;
};

constexpr uid_t niemand = 65534;
constexpr rlim_t adressraum = rlim_t(2) << 30;

// The test program where another user may run it: the build folder may lie
// below a home folder that only root may enter, such as /root.
QString programmfuerniemand() {
    static QTemporaryDir ordner;
    static const QString programm = [] {
        const QString ziel = ordner.filePath(QStringLiteral("kopie"));
        const auto lesbar = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        if (!QFile::setPermissions(ordner.path(), lesbar) ||
            !QFile::copy(QCoreApplication::applicationFilePath(), ziel) ||
            !QFile::setPermissions(ziel, lesbar))
            return QString();
        return ziel;
    }();
    return programm;
}

// One copy of the program in the folder, driven from here.
class Kopie {
  public:
    Kopie(const QString& ordner, const QStringList& umgebung = {}, Kindrechte rechte = {}) {
        kind_.setChildProcessModifier([rechte] {
            if (rechte.speichergrenze) {
                const rlimit grenze{adressraum, adressraum};
                ::setrlimit(RLIMIT_AS, &grenze);
            }
            if (rechte.niemand &&
                (::setgroups(0, nullptr) != 0 || ::setgid(niemand) != 0 || ::setuid(niemand) != 0))
                ::_exit(97);
        });
        kind_.setWorkingDirectory(ordner);
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert("HOME", ordner);
        for (const QString& paar : umgebung)
            u.insert(paar.section('=', 0, 0), paar.section('=', 1));
        kind_.setProcessEnvironment(u);
        kind_.start(
            rechte.niemand ? programmfuerniemand() : QCoreApplication::applicationFilePath(),
            {"--kopie"});
    }
    ~Kopie() {
        if (kind_.state() != QProcess::NotRunning) kind_.kill();
        kind_.waitForFinished(60000);
    }

    // Until a line that begins so is out, or the process has ended.
    bool warte(const QByteArray& anfang) {
        for (;;) {
            if (gefunden(anfang)) return true;
            if (!kind_.waitForReadyRead(120000) && kind_.state() == QProcess::NotRunning) {
                ausgabe_ += kind_.readAllStandardOutput();
                return gefunden(anfang);
            }
            ausgabe_ += kind_.readAllStandardOutput();
        }
    }
    // bereit or besetzt: whether this copy runs.
    bool laeuft() {
        while (!gefunden("bereit") && !gefunden("besetzt"))
            if (!warte("bereit") && !gefunden("besetzt")) return false;
        return gefunden("bereit");
    }
    void sende(const QByteArray& befehl) {
        kind_.write(befehl + '\n');
        kind_.waitForBytesWritten();
    }
    void speichere(int n) {
        sende("speichere " + QByteArray::number(n));
        QVERIFY2(warte("gespeichert " + QByteArray::number(n)), ausgabe_.constData());
        gespeichert_ << call(n);
    }
    int ende() {
        kind_.waitForFinished(120000);
        ausgabe_ += kind_.readAllStandardOutput();
        return kind_.exitStatus() == QProcess::NormalExit ? kind_.exitCode() : -1;
    }
    void toete() {
        ::kill(static_cast<pid_t>(kind_.processId()), SIGKILL);
        ende();
    }
    qsizetype boxen(const QByteArray& mit) const {
        qsizetype n = 0;
        for (const QByteArray& z : ausgabe_.split('\n'))
            if (z.startsWith("BOX ") && z.contains(mit)) ++n;
        return n;
    }
    // The numbers of the "gespeichert" lines out so far.
    QStringList gemeldet() {
        ausgabe_ += kind_.readAllStandardOutput();
        QStringList calls;
        for (const QByteArray& z : ausgabe_.split('\n'))
            if (z.startsWith("gespeichert ")) calls << call(z.mid(12).toInt());
        return calls;
    }
    int bereitmit() const {
        const qsizetype i = ausgabe_.indexOf("bereit ");
        return i < 0 ? -1 : ausgabe_.mid(i + 7, ausgabe_.indexOf('\n', i) - i - 7).toInt();
    }
    const QStringList& gespeichert() const { return gespeichert_; }
    const QByteArray& ausgabe() const { return ausgabe_; }

  private:
    bool gefunden(const QByteArray& anfang) const {
        return ausgabe_.startsWith(anfang) || ausgabe_.contains('\n' + anfang);
    }

    QProcess kind_;
    QByteArray ausgabe_;
    QStringList gespeichert_;
};

QStringList calls(const QString& log) {
    QsoListe qsos;
    if (QFile::exists(log)) ladeqsos(qsos, log);
    QStringList c;
    for (int i = 0; i < qsos.count(); ++i) c << qsos.read(i).call;
    return c;
}

QStringList dateien(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files, QDir::Name);
}

QByteArray grosseslog(int anzahl) {
    QsoListe qsos;
    for (int i = 0; i < anzahl; ++i)
        qsos.append(
            {QStringLiteral("DB%1").arg(i), "K01", "Ort", "01.02.2023", "12:34", "2 m", "FM"});
    return geschrieben(qsos);
}

// A process that has ended: its number names none.
qint64 toterprozess() {
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    return kind;
}

bool gehoertniemand(const QString& pfad) {
    return ::chown(QFile::encodeName(pfad).constData(), niemand, niemand) == 0;
}

// A file system of its own, small enough to fill: only root may mount one.
class Kleineplatte {
  public:
    explicit Kleineplatte(const QString& ordner) : ordner_(QFile::encodeName(ordner)) {
        gemountet_ = ::mount("tmpfs", ordner_.constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~Kleineplatte() {
        if (gemountet_) ::umount2(ordner_.constData(), MNT_DETACH);
    }
    bool gemountet() const { return gemountet_; }
    // Fills what is left with one file.
    static void fuelle(const QString& datei) {
        QFile f(datei);
        f.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
    }

  private:
    QByteArray ordner_;
    bool gemountet_ = false;
};

}  // namespace

class TestAbsturz : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner_;
    QString pfad(const QString& name) const { return ordner_->filePath(name); }

    // A log of two QSOs in the folder; their calls.
    QStringList zweiimlog() {
        if (!schreibe(pfad("LDK.ADI"), grosseslog(2))) return {};
        return calls(pfad("LDK.ADI"));
    }
    // The folder and its two files to the other user, who runs the child.
    bool fuerniemand() const {
        for (const QString& datei :
             {QString(), QStringLiteral("LDK.ADI"), QStringLiteral("LDKLISTE.CSV")})
            if (!gehoertniemand(pfad(datei))) return false;
        return true;
    }

  private slots:
    void init() {
        ordner_ = std::make_unique<QTemporaryDir>();
        QVERIFY(schreibe(pfad("LDKLISTE.CSV"), ldkliste()));
    }

    // Killed at any moment while it saves, the next start has every QSO
    // whose save the window showed, at most the one in flight besides, and
    // never a part of one; at its normal end the log file holds them.
    void kill9_data() {
        QTest::addColumn<int>("nachgespeichert");
        QTest::addColumn<int>("mikrosekunden");
        QTest::newRow("gleich nach dem Start") << 0 << 0;
        for (int n : {1, 3, 8, 20})
            for (int us : {0, 150, 700, 2000})
                QTest::newRow(qPrintable(QStringLiteral("nach %1, %2 µs").arg(n).arg(us)))
                    << n << us;
    }
    void kill9() {
        QFETCH(int, nachgespeichert);
        QFETCH(int, mikrosekunden);
        QStringList gemeldet;
        {
            Kopie a(ordner_->path());
            QVERIFY(a.laeuft());
            if (nachgespeichert > 0) {
                a.sende("dauer 0");
                QVERIFY(a.warte("gespeichert " + QByteArray::number(nachgespeichert - 1)));
                QThread::usleep(static_cast<unsigned long>(mikrosekunden));
            }
            a.toete();
            gemeldet = a.gemeldet();
        }
        Kopie b(ordner_->path());
        QVERIFY(b.laeuft());
        const int n = b.bereitmit();
        QVERIFY2(
            n >= gemeldet.size() && n <= gemeldet.size() + 1,
            qPrintable(QStringLiteral("%1 gemeldet, %2 wieder da").arg(gemeldet.size()).arg(n)));
        b.sende("schliesse");
        QCOMPARE(b.ende(), 0);
        QStringList erwartet;
        for (int i = 0; i < n; ++i) erwartet << call(i);
        QCOMPARE(calls(pfad("LDK.ADI")), erwartet);
        QCOMPARE(b.boxen("wiederhergestellt"), qsizetype(n > 0 ? 1 : 0));
        if (n > 0) QCOMPARE(b.boxen(QStringLiteral("%1 Änderung").arg(n).toUtf8()), qsizetype(1));
        QCOMPARE(dateien(ordner_->path()), (QStringList{"LDK.ADI", "LDKLISTE.CSV"}));
    }

    // Killed at any moment while 1,000 QSOs of another program come in: the
    // next start holds none of them, all, or the first k, never one twice,
    // and the same file brings exactly the rest.
    void einlesen_data() {
        QTest::addColumn<int>("mikrosekunden");  // -1: after the word that they are in
        for (int us : {0, 300, 1000, 3000, 10000, 30000, 100000})
            QTest::newRow(qPrintable(QStringLiteral("%1 µs").arg(us))) << us;
        QTest::newRow("nach der Meldung") << -1;
    }
    void einlesen() {
        QFETCH(int, mikrosekunden);
        QByteArray fremd = "<ADIF_VER:5>3.1.4 <EOH>\n";
        QStringList alle;
        for (int i = 0; i < 1000; ++i) {
            alle << call(i);
            fremd += "<call:6>" + call(i).toLatin1() +
                     "<qso_date:8>20230201<time_on:4>1234<band:3>20m<mode:2>cw<darc_dok:4>" +
                     ldk(i).toLower().toLatin1() + "<eor>\n";
        }
        QVERIFY(schreibe(pfad("fremd.adi"), fremd));
        {
            Kopie a(ordner_->path());
            QVERIFY(a.laeuft());
            a.sende("einlesen fremd.adi");
            if (mikrosekunden < 0)
                QVERIFY(a.warte("eingelesen 1000"));
            else
                QThread::usleep(static_cast<unsigned long>(mikrosekunden));
            a.toete();
        }
        int k = 0;
        {
            Kopie b(ordner_->path());
            QVERIFY(b.laeuft());
            k = b.bereitmit();
            QVERIFY2(k >= 0 && k <= 1000, b.ausgabe().constData());
            if (mikrosekunden < 0) QCOMPARE(k, 1000);
            b.sende("schliesse");
            QCOMPARE(b.ende(), 0);
        }
        QCOMPARE(calls(pfad("LDK.ADI")), alle.mid(0, k));
        Kopie c(ordner_->path());
        QVERIFY(c.laeuft());
        c.sende("einlesen fremd.adi");
        QVERIFY2(c.warte("eingelesen " + QByteArray::number(1000 - k)), c.ausgabe().constData());
        c.sende("schliesse");
        QCOMPARE(c.ende(), 0);
        QCOMPARE(calls(pfad("LDK.ADI")), alle);
    }

    // A checkpoint of the session rewrites the log file while the run goes
    // on; a crash after it still brings back what was saved since, from a
    // journal that now fits the rewritten file.
    void nachsicherung_data() {
        QTest::addColumn<int>("davor");
        QTest::addColumn<int>("danach");
        QTest::newRow("danach nichts mehr") << 2 << 0;
        QTest::newRow("danach zwei") << 2 << 2;
        QTest::newRow("leer gesichert, danach drei") << 0 << 3;
    }
    void nachsicherung() {
        QFETCH(int, davor);
        QFETCH(int, danach);
        {
            Kopie a(ordner_->path());
            QVERIFY(a.laeuft());
            for (int i = 0; i < davor; ++i) SCHRITT(a.speichere(i));
            a.sende("sichere");
            QVERIFY(a.warte("gesichert"));
            QCOMPARE(calls(pfad("LDK.ADI")).size(), davor);
            for (int i = davor; i < davor + danach; ++i) SCHRITT(a.speichere(i));
            a.toete();
        }
        Kopie b(ordner_->path());
        QVERIFY(b.laeuft());
        QCOMPARE(b.bereitmit(), davor + danach);
        b.sende("schliesse");
        QCOMPARE(b.ende(), 0);
        QCOMPARE(b.boxen("gehört nicht zu"), qsizetype(0));
        QCOMPARE(b.boxen("wiederhergestellt"), qsizetype(danach > 0 ? 1 : 0));
        QStringList erwartet;
        for (int i = 0; i < davor + danach; ++i) erwartet << call(i);
        QCOMPARE(calls(pfad("LDK.ADI")), erwartet);
        QCOMPARE(dateien(ordner_->path()), (QStringList{"LDK.ADI", "LDKLISTE.CSV"}));
    }

    // Two copies in one folder, in every order: no QSO that a window showed
    // as saved is lost. Steps: "A+" starts A, "A3" saves QSO 3 in A, "A-"
    // closes A and waits for its end, "A~" closes it without waiting, "A!"
    // kills it; "AB+" and "AB-" start and close both at once. abgewiesen:
    // how many starts are turned away; -1: it depends on the timing.
    void zweikopien_data() {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<int>("logqsos");
        QTest::addColumn<int>("abgewiesen");
        QTest::newRow("nacheinander") << QStringList{"A+", "A1", "A-", "B+", "B2", "B-"} << 0 << 0;
        QTest::newRow("die zweite, während die erste läuft")
            << QStringList{"A+", "A1", "B+", "B2", "A2", "B-", "A-"} << 0 << 1;
        QTest::newRow("die zweite, während die erste endet, großes Log")
            << QStringList{"A+", "A1", "A~", "B+", "B2", "A-", "B-"} << 100000 << -1;
        QTest::newRow("beide zugleich gestartet")
            << QStringList{"AB+", "A1", "B2", "AB-"} << 0 << 1;
        QTest::newRow("beide zugleich geschlossen, großes Log")
            << QStringList{"AB+", "A1", "B2", "AB-"} << 100000 << 1;
        QTest::newRow("die erste abgestürzt, dann die zweite")
            << QStringList{"A+", "A1", "A2", "A!", "B+", "B3", "B-"} << 1000 << 0;
        QTest::newRow("die zweite startet, während die erste abstürzt")
            << QStringList{"A+", "A1", "B+", "A!", "B+", "B3", "B-"} << 1000 << 1;
    }
    void zweikopien() {
        QFETCH(QStringList, schritte);
        QFETCH(int, logqsos);
        QFETCH(int, abgewiesen);
        QStringList imlog;
        if (logqsos > 0) {
            QVERIFY(schreibe(pfad("LDK.ADI"), grosseslog(logqsos)));
            imlog = calls(pfad("LDK.ADI"));
        }
        std::map<QChar, std::unique_ptr<Kopie>> kopien;
        std::map<QChar, bool> laeuft;
        QStringList gespeichert;
        int nein = 0;
        for (const QString& schritt : schritte) {
            const QChar was = schritt.back();
            const QString namen = schritt.chopped(1);
            if (was == '+') {
                for (QChar k : namen) kopien[k] = std::make_unique<Kopie>(ordner_->path());
                for (QChar k : namen) {
                    laeuft[k] = kopien[k]->laeuft();
                    if (!laeuft[k]) {
                        ++nein;
                        QCOMPARE(kopien[k]->ende(), 1);
                        QCOMPARE(kopien[k]->boxen("schon in einem anderen Kreiswimpel"),
                                 qsizetype(1));
                    }
                }
            } else if (was == '~') {
                kopien[namen[0]]->sende("schliesse");
            } else if (was == '-') {
                for (QChar k : namen)
                    if (laeuft[k]) kopien[k]->sende("schliesse");
                for (QChar k : namen)
                    if (laeuft[k]) {
                        QCOMPARE(kopien[k]->ende(), 0);
                        laeuft[k] = false;
                    }
            } else if (was == '!') {
                kopien[namen[0]]->toete();
                laeuft[namen[0]] = false;
            } else if (laeuft[schritt[0]]) {
                SCHRITT(kopien[schritt[0]]->speichere(QStringView(schritt).mid(1).toInt()));
                gespeichert << call(QStringView(schritt).mid(1).toInt());
            }
        }
        if (abgewiesen >= 0) QCOMPARE(nein, abgewiesen);
        const QStringList danach = calls(pfad("LDK.ADI"));
        QCOMPARE(danach.mid(0, imlog.size()), imlog);
        QCOMPARE(danach.mid(imlog.size()), gespeichert);
        QCOMPARE(dateien(ordner_->path()), (QStringList{"LDK.ADI", "LDKLISTE.CSV"}));
    }

    // Under the journal's name stands what no run wrote, or a journal that a
    // crashed run left and something changed since. The start answers within
    // seconds, in an address space of 2 GB; it takes over every record whose
    // check value holds and nothing after a damaged one, keeps aside what it
    // did not take, leaves alone what is no journal, and says so.
    void feindlichesjournal_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("zurueck");  // QSOs of the crashed run back
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("beiseite");  // kept as LDK-Journal-beschaedigt-1.KWJ
        QTest::newRow("40 GB, nur Löcher")
            << "riesig" << 0 << "Sein Journal „LDK-Journal.KWJ“ ist beschädigt" << true;
        QTest::newRow("3 GB Nullbytes hinter guten Einträgen")
            << "nullbytes" << 3 << "wurden 3 Änderungen wiederhergestellt; sein Eintrag 4" << true;
        QTest::newRow("Nullgerät") << "geraet" << 0 << "„LDK-Journal.KWJ“ ist ein Gerät" << false;
        QTest::newRow("Verknüpfung auf das Nullgerät")
            << "nullverknuepfung" << 0 << "„LDK-Journal.KWJ“ ist eine symbolische Verknüpfung"
            << false;
        QTest::newRow("benannte Pipe")
            << "fifo" << 0 << "„LDK-Journal.KWJ“ ist eine benannte Pipe" << false;
        QTest::newRow("Ordner") << "ordner" << 0 << "„LDK-Journal.KWJ“ ist ein Ordner" << false;
        QTest::newRow("Verknüpfung auf das Log")
            << "verknuepfung" << 0 << "„LDK-Journal.KWJ“ ist eine symbolische Verknüpfung" << false;
        QTest::newRow("letztes Zeilenende verändert")
            << "zeilenende" << 3 << "wurden 3 Änderungen wiederhergestellt; sein Eintrag 4" << true;
        QTest::newRow("letztes Zeilenende fehlt")
            << "ohneende" << 3 << "wurden 3 Änderungen wiederhergestellt; sie stehen" << false;
        QTest::newRow("abgerissene Zeile mitten darin")
            << "mitte" << 1 << "wurde 1 Änderung wiederhergestellt; sein Eintrag 2 ist beschädigt"
            << true;
        QTest::newRow("unlesbar") << "unlesbar" << 0 << "kann nicht gelesen werden" << false;
    }
    void feindlichesjournal() {
        QFETCH(QString, art);
        QFETCH(int, zurueck);
        QFETCH(QString, meldung);
        QFETCH(bool, beiseite);
        const QString journal = pfad("LDK-Journal.KWJ");
        const QByteArray name = QFile::encodeName(journal);
        const QStringList imlog = zweiimlog();
        QCOMPARE(imlog.size(), 2);
        QStringList gespeichert;
        if (!QStringList{"riesig", "geraet", "nullverknuepfung", "fifo", "ordner", "verknuepfung"}
                 .contains(art)) {
            Kopie a(ordner_->path());
            QVERIFY(a.laeuft());
            for (int i = 0; i < 3; ++i) SCHRITT(a.speichere(i));
            a.toete();
            gespeichert = a.gespeichert();
        }
        QByteArray bytes = inhalt(journal);
        const QList<QByteArray> zeilen = bytes.split('\n');
        Kindrechte rechte{false, true};
        if (art == "riesig") {
            QFile f(journal);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(40) << 30));
        }
        if (art == "nullbytes") QCOMPARE(::truncate(name, bytes.size() + (qint64(3) << 30)), 0);
        if (art == "geraet" && ::mknod(name, S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("Ein Gerät anlegen darf nur root");
        if (art == "nullverknuepfung") QCOMPARE(::symlink("/dev/zero", name), 0);
        if (art == "fifo") QCOMPARE(::mkfifo(name, 0600), 0);
        if (art == "ordner") QVERIFY(QDir().mkdir(journal));
        if (art == "verknuepfung") QCOMPARE(::symlink("LDK.ADI", name), 0);
        if (art == "zeilenende") QVERIFY(schreibe(journal, bytes.chopped(1) + '*'));
        if (art == "ohneende") QVERIFY(schreibe(journal, bytes.chopped(1)));
        if (art == "mitte")
            QVERIFY(schreibe(journal, zeilen[0] + '\n' + zeilen[1] + '\n' + zeilen[2].first(30) +
                                          zeilen[3] + '\n'));
        if (art == "unlesbar") {
            QVERIFY(QFile::setPermissions(journal, QFile::ReadOwner | QFile::WriteOwner));
            if (::geteuid() == 0) {
                QVERIFY(fuerniemand());
                rechte.niemand = true;
            } else {
                QVERIFY(QFile::setPermissions(journal, {}));
            }
        }
        // Read here only as a plain file: a test that waits on its own pipe
        // shows nothing.
        const QByteArray vorher = art == "unlesbar" ? inhalt(journal) : QByteArray();
#ifdef KW_ASAN
        rechte.speichergrenze = false;
#endif
        QElapsedTimer uhr;
        uhr.start();
        Kopie b(ordner_->path(), {}, rechte);
        QVERIFY2(b.laeuft(), b.ausgabe().constData());
        QVERIFY2(uhr.elapsed() < 30000, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(b.bereitmit(), int(imlog.size()) + zurueck);
        b.sende("schliesse");
        QCOMPARE(b.ende(), 0);
        QVERIFY2(b.boxen(meldung.toUtf8()) == 1, b.ausgabe().constData());
        if (zurueck == 0 && !beiseite)
            QCOMPARE(b.boxen("nicht gegen einen Absturz geschützt"), qsizetype(1));
        QCOMPARE(calls(pfad("LDK.ADI")), imlog + gespeichert.mid(0, zurueck));
        QCOMPARE(QFileInfo::exists(pfad("LDK-Journal-beschaedigt-1.KWJ")), beiseite);
        // What was not taken over stays as it was.
        if (!beiseite && zurueck == 0)
            QVERIFY(QFileInfo(journal).exists() || QFileInfo(journal).isSymLink());
        if (art == "unlesbar") QCOMPARE(inhalt(journal), vorher);
        if (!beiseite) return;
        // A later start names it among the files that may hold QSOs the log
        // lacks.
        Kopie c(ordner_->path());
        QVERIFY(c.laeuft());
        c.sende("schliesse");
        QCOMPARE(c.ende(), 0);
        QCOMPARE(c.boxen("Neben „LDK.ADI“: „LDK-Journal-beschaedigt-1.KWJ“"), qsizetype(1));
    }

    // Under the lock's name stands what no running copy holds. A copy that
    // can tell that none runs starts, at once, and says what it found where
    // the user should clear it away; one that cannot tell does not start,
    // and says why.
    void feindlichesperre_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("startet");
        QTest::addColumn<QString>("meldung");  // none: no word
        QTest::addColumn<bool>("bleibt");      // still there after the run
        QTest::newRow("0 Bytes") << "leer" << true << "" << false;
        QTest::newRow("Müll") << "muell" << true << "" << false;
        QTest::newRow("Ordner") << "ordner" << true
                                << "„LDK-Sperre.lock“ ist ein Ordner, keine gewöhnliche Datei und "
                                   "taugt nicht als Sperre"
                                << true;
        QTest::newRow("benannte Pipe")
            << "fifo" << true << "„LDK-Sperre.lock“ ist eine benannte Pipe" << true;
        QTest::newRow("Verknüpfung ins Leere")
            << "insleere" << true << "„LDK-Sperre.lock“ ist eine symbolische Verknüpfung" << true;
        QTest::newRow("Verknüpfung auf das Log")
            << "aufslog" << true << "„LDK-Sperre.lock“ ist eine symbolische Verknüpfung" << true;
        QTest::newRow("unlesbar") << "unlesbar" << false
                                  << "Die Sperre „LDK-Sperre.lock“ dieses Ordners kann nicht "
                                     "gelesen werden"
                                  << true;
        QTest::newRow("verwaist, eines anderen Benutzers") << "fremd" << true << "" << false;
        QTest::newRow("verwaist, eines anderen Benutzers, nicht zu ersetzen")
            << "fremdfest" << true << "hat ein Kreiswimpel hinterlassen, das nicht mehr läuft"
            << true;
    }
    void feindlichesperre() {
        QFETCH(QString, art);
        QFETCH(bool, startet);
        QFETCH(QString, meldung);
        QFETCH(bool, bleibt);
        const QString sperre = pfad("LDK-Sperre.lock");
        const QByteArray name = QFile::encodeName(sperre);
        const QStringList imlog = zweiimlog();
        QCOMPARE(imlog.size(), 2);
        const QByteArray log = inhalt(pfad("LDK.ADI"));
        const qint64 tot = toterprozess();
        const QByteArray verwaist = QByteArray::number(tot) + "\nkreiswimpel\n" +
                                    QSysInfo::machineHostName().toUtf8() + '\n';
        Kindrechte rechte;
        const bool fremd = art == "unlesbar" || art.startsWith("fremd");
        if (fremd && ::geteuid() != 0 && art != "unlesbar")
            QSKIP("Eine Sperre eines anderen Benutzers anlegen kann nur root");
        if (art == "leer") QVERIFY(schreibe(sperre, QByteArray()));
        if (art == "muell") QVERIFY(schreibe(sperre, QByteArray("\xff\0Müll\n\n-7")));
        if (art == "ordner") QVERIFY(QDir().mkdir(sperre));
        if (art == "fifo") QCOMPARE(::mkfifo(name, 0600), 0);
        if (art == "insleere") QCOMPARE(::symlink("nirgends/LDK-Sperre.lock", name), 0);
        if (art == "aufslog") QCOMPARE(::symlink("LDK.ADI", name), 0);
        if (fremd) {
            QVERIFY(schreibe(sperre, verwaist));
            QVERIFY(QFile::setPermissions(sperre, art == "unlesbar"
                                                      ? QFile::ReadOwner | QFile::WriteOwner
                                                      : QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadOther | QFile::ReadGroup));
            if (::geteuid() == 0) {
                rechte.niemand = true;
                QVERIFY(fuerniemand());
            } else {
                QVERIFY(QFile::setPermissions(sperre, {}));
            }
            // A folder for all, as the one of temporary files: only the
            // owner of a file may remove it.
            if (art == "fremdfest") {
                QCOMPARE(::chown(QFile::encodeName(ordner_->path()).constData(), 0, 0), 0);
                QCOMPARE(::chmod(QFile::encodeName(ordner_->path()).constData(), 01777), 0);
                QCOMPARE(::chmod(QFile::encodeName(pfad("LDK.ADI")).constData(), 0666), 0);
            }
        }
        const QFileInfo vorher(sperre);
        QElapsedTimer uhr;
        uhr.start();
        Kopie b(ordner_->path(), {}, rechte);
        QCOMPARE(b.laeuft(), startet);
        QVERIFY2(uhr.elapsed() < 30000, qPrintable(QString::number(uhr.elapsed())));
        if (startet) {
            SCHRITT(b.speichere(7));
            b.sende("schliesse");
        }
        QCOMPARE(b.ende(), startet ? 0 : 1);
        if (meldung.isEmpty())
            QVERIFY2(b.boxen("BOX") == 0, b.ausgabe().constData());
        else
            QVERIFY2(b.boxen(meldung.toUtf8()) == 1, b.ausgabe().constData());
        if (art == "fremdfest")
            QCOMPARE(b.boxen(QStringLiteral("(Prozess %1)").arg(tot).toUtf8()), qsizetype(1));
        if (!startet) QCOMPARE(inhalt(pfad("LDK.ADI")), log);
        QCOMPARE(calls(pfad("LDK.ADI")), imlog + b.gespeichert());
        const QFileInfo danach(sperre);
        QCOMPARE(danach.exists() || danach.isSymLink(), bleibt);
        if (bleibt) QCOMPARE(danach.isSymLink(), vorher.isSymLink());
        if (bleibt && !vorher.isSymLink()) QCOMPARE(danach.isDir(), vorher.isDir());
        if (fremd && bleibt) QCOMPARE(inhalt(sperre), verwaist);
    }

    // A full disk, during the run and at its end, with and without a home
    // folder that takes a rescue file.
    void plattevoll_data() {
        QTest::addColumn<QString>("wann");
        QTest::addColumn<bool>("heimfrei");
        QTest::addColumn<QString>("antwort");
        QTest::newRow("während des Laufs") << "lauf" << false << "";
        QTest::newRow("am Ende, der Heimordner nimmt") << "ende" << true << "";
        QTest::newRow("am Ende, nirgends Platz, erneut versucht") << "ende" << false << "nochmal";
        QTest::newRow("am Ende, nirgends Platz, ohne Speichern beendet")
            << "ende" << false << "beenden";
    }
    void plattevoll() {
        QFETCH(QString, wann);
        QFETCH(bool, heimfrei);
        QFETCH(QString, antwort);
        const QString platte = pfad("platte");
        QVERIFY(QDir().mkpath(platte));
        Kleineplatte klein(platte);
        if (!klein.gemountet()) QSKIP("Kein eigenes Dateisystem: das kann nur root");
        QVERIFY(QFile::copy(pfad("LDKLISTE.CSV"), platte + "/LDKLISTE.CSV"));
        const QString heim = heimfrei ? pfad("heim") : platte + "/heim";
        QVERIFY(QDir().mkpath(heim));
        const QString fueller = platte + "/fueller";
        QStringList gespeichert;
        {
            Kopie a(platte, {"HOME=" + heim, "TMPDIR=" + platte + "/heim", "KW_ANTWORT=" + antwort,
                             "KW_FUELLER=" + fueller});
            QVERIFY(a.laeuft());
            if (wann == "lauf") Kleineplatte::fuelle(fueller);
            // A journal's last page may still hold a few records.
            for (int i = 0; i < 80; ++i) SCHRITT(a.speichere(i));
            gespeichert = a.gespeichert();
            if (wann == "lauf") {
                // The box follows the save that could not be written.
                QVERIFY2(a.warte("BOX"), a.ausgabe().constData());
                SCHRITT(a.speichere(80));
                gespeichert = a.gespeichert();
                QCOMPARE(a.boxen("nicht gegen einen Absturz"), qsizetype(1));
                QVERIFY(QFile::remove(fueller));
            } else {
                QCOMPARE(a.boxen("BOX"), qsizetype(0));
                Kleineplatte::fuelle(fueller);
            }
            a.sende("schliesse");
            QCOMPARE(a.ende(), 0);
            if (!antwort.isEmpty()) QCOMPARE(a.boxen("Frage"), qsizetype(1));
        }
        QFile::remove(fueller);
        const bool geschrieben = wann == "lauf" || antwort == "nochmal";
        QCOMPARE(calls(platte + "/LDK.ADI"), geschrieben ? gespeichert : QStringList());
        QCOMPARE(QFile::exists(platte + "/LDK-Journal.KWJ"), !geschrieben);
        if (heimfrei) QCOMPARE(calls(heim + "/LDK-Rettung-1.ADI"), gespeichert);
        if (geschrieben) return;
        // The journal brings the run back at the next start.
        Kopie b(platte, {"HOME=" + heim});
        QVERIFY(b.laeuft());
        QCOMPARE(b.bereitmit(), int(gespeichert.size()));
        b.sende("schliesse");
        QCOMPARE(b.ende(), 0);
        QCOMPARE(calls(platte + "/LDK.ADI"), gespeichert);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--kopie") == 0) return kopie();
    TestAbsturz test;
    return teile::fuehreaus(test, argc, argv);
}

#include "tst_absturz.moc"
