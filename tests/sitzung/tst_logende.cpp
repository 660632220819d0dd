#include "ablage/beiseite.h"
#include "ablage/ordnertest.h"
#include "ablage/seitendateien.h"
#include "adif/adifdatei.h"
#include "adif/fremdlogs.h"
#include "adif/logproben.h"
#include "datei/neuedatei.h"
#include "datei/schreibschutz.h"
#include "sitzung/logende.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace {

QsoListe liste(int anzahl, const QString& vorsilbe = QStringLiteral("DL")) {
    QsoListe qsos;
    for (int i = 0; i < anzahl; ++i)
        qsos.append({vorsilbe + QString::number(i), "K01", "Groß Köris", "01.02.2023", "12:34",
                     "20 m", "SSB"});
    return qsos;
}

QStringList eintraege(const QString& ordner = QStringLiteral(".")) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The messages as text: "Fehler: ..." or "Hinweis: ...".
QStringList texte(const std::vector<Meldung>& meldungen) {
    QStringList t;
    for (const Meldung& m : meldungen)
        t << (m.schwere == Schwere::fehler ? "Fehler: " : "Hinweis: ") + m.text;
    return t;
}

int fehlercode(const Meldung& m) {
    return m.schwere == Schwere::fehler ? m.systemcode : 0;
}

const QByteArray fremd =
    "Export\n<ADIF_VER:5>3.1.1\n<EOH>\n<CALL:6>DL9ABC <QSO_DATE:8>20230201 <FREQ:6>14.200 "
    "<eor>\n";

constexpr int grosserlog = 100000;

// How far a process has written into files in the folder (also a temporary
// file that has no name yet): the largest position of its descriptors there.
qint64 schreibstand(qint64 pid, const QString& ordner) {
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    qint64 stand = 0;
    for (const QString& fd : QDir(proc + "fd").entryList(QDir::Files | QDir::System)) {
        if (!QFileInfo(proc + "fd/" + fd).symLinkTarget().startsWith(ordner + "/")) continue;
        QFile info(proc + "fdinfo/" + fd);
        if (!info.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& zeile : info.readAll().split('\n'))
            if (zeile.startsWith("pos:")) stand = qMax(stand, zeile.mid(4).trimmed().toLongLong());
    }
    return stand;
}

// Run as a child: writes a big log into LDK.ADI and says when it starts and
// when it is done, so that it can be killed in between. Done, it waits for
// its input to close: the log goes in a moment, and a child that ended on
// its own before the kill came would leave the kill untested.
int schreibehelfer() {
    const QsoListe qsos = liste(grosserlog, "DK");
    std::puts("los");
    std::fflush(stdout);
    schreibeqsos(qsos, QStringLiteral("LDK.ADI"));
    std::puts("fertig");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

// Run as a child: the flush to disk says so and then never returns, so that
// the child can be killed with the file written in full but not yet named.
int haengtbeimsync(const QString& was) {
    plattenaufrufe().sync = [](int) {
        std::puts("synct");
        std::fflush(stdout);
        for (;;) ::pause();
        return 0;
    };
    if (was == "beiseite") legebeiseite(QStringLiteral("LDK.ADI"));
    if (was == "schreibe") schreibeqsos(liste(10, "DK"), QStringLiteral("LDK.ADI"));
    return 0;
}

// The given call to the disk fails with EIO while the guard lives: a flush of a disk that is going
// away, a rename refused.
class Stoerung {
  public:
    Stoerung(const QString& was, int ab) : vorher_(plattenaufrufe()) {
        zaehler = 0;
        abwann = ab;
        if (was == "sync")
            plattenaufrufe().sync = [](int fd) {
                return ++zaehler == abwann ? (errno = EIO, -1) : ::fdatasync(fd);
            };
        if (was == "umbenennen")
            plattenaufrufe().umbenennen = [](const QString& von, const QString& nach,
                                             bool ersetzen) {
                return ++zaehler == abwann ? (errno = EIO, -1)
                                           : echt.umbenennen(von, nach, ersetzen);
            };
        echt = vorher_;
    }
    ~Stoerung() { plattenaufrufe() = vorher_; }
    Stoerung(const Stoerung&) = delete;
    Stoerung& operator=(const Stoerung&) = delete;

  private:
    static inline int zaehler = 0;
    static inline int abwann = 0;
    static inline Plattenaufrufe echt{};
    Plattenaufrufe vorher_;
};

}  // namespace

class TestLogende : public Ordnertest {
    Q_OBJECT

  private slots:
    void beiseitegrund_data() {
        QTest::addColumn<QByteArray>("anfang");  // empty: no file at start
        QTest::addColumn<bool>("ganzgelesen");
        QTest::addColumn<QByteArray>("ende");  // empty: no file at the end
        QTest::addColumn<int>("grund");
        const QByteArray eigen = geschrieben(liste(3));
        const QByteArray anders = geschrieben(liste(3, "DF"));
        const auto g = [](Beiseitegrund b) { return static_cast<int>(b); };
        QTest::newRow("eigene Form, unverändert")
            << eigen << true << eigen << g(Beiseitegrund::keiner);
        QTest::newRow("fremde Form") << fremd << true << fremd << g(Beiseitegrund::fremdeform);
        QTest::newRow("nicht ganz gelesen")
            << eigen << false << eigen << g(Beiseitegrund::unvollstaendig);
        QTest::newRow("von anderem Programm geändert")
            << eigen << true << anders << g(Beiseitegrund::geaendert);
        QTest::newRow("inzwischen entfernt")
            << eigen << true << QByteArray() << g(Beiseitegrund::keiner);
        QTest::newRow("inzwischen angelegt")
            << QByteArray() << true << anders << g(Beiseitegrund::geaendert);
        QTest::newRow("nie da") << QByteArray() << true << QByteArray() << g(Beiseitegrund::keiner);
    }
    void beiseitegrund() {
        QFETCH(QByteArray, anfang);
        QFETCH(bool, ganzgelesen);
        QFETCH(QByteArray, ende);
        QFETCH(int, grund);
        Logstand stand = Logstand::keinedatei();
        if (!anfang.isEmpty()) {
            QVERIFY(schreibe("LDK.ADI", anfang));
            QsoListe qsos;
            stand = ganzgelesen ? ladeqsos(qsos, QStringLiteral("LDK.ADI")) : Logstand();
        }
        if (ende != anfang) {
            QFile::remove("LDK.ADI");
            if (!ende.isEmpty()) QVERIFY(schreibe("LDK.ADI", ende));
        }
        QCOMPARE(static_cast<int>(::beiseitegrund(stand, Dateistand::von("LDK.ADI"))), grund);
    }

    void eigenedateiohnekopie() {
        QVERIFY(schreibe("LDK.ADI", geschrieben(liste(3))));
        QsoListe qsos;
        const Logstand stand = ladeqsos(qsos, QStringLiteral("LDK.ADI"));
        qsos.append({"DL9NEU", "K02", "Ort", "02.02.2023", "01:02", "2 m", "FM"});
        QCOMPARE(texte(schliesselog(qsos, stand, "LDK.ADI", {})), QStringList());
        QCOMPARE(eintraege(), QStringList{"LDK.ADI"});
        QCOMPARE(inhalt("LDK.ADI"), geschrieben(qsos));
    }

    void keinedateientsteht() {
        const QsoListe qsos = liste(2);
        QCOMPARE(texte(schliesselog(qsos, Logstand::keinedatei(), "LDK.ADI", {})), QStringList());
        QCOMPARE(inhalt("LDK.ADI"), geschrieben(qsos));
    }

    void beiseite_data() {
        QTest::addColumn<QByteArray>("anfang");
        QTest::addColumn<bool>("ganzgelesen");
        QTest::addColumn<QByteArray>("spaeter");  // written by another program meanwhile
        QTest::addColumn<QString>("grund");
        const QByteArray eigen = geschrieben(liste(3));
        QTest::newRow("Datei eines anderen Programms")
            << fremd << true << QByteArray() << "nicht schreibt";
        QTest::newRow("nicht ganz gelesen")
            << eigen << false << QByteArray() << "nicht ganz gelesen";
        QTest::newRow("inzwischen geändert")
            << eigen << true << geschrieben(liste(5, "DF")) << "geändert";
        QTest::newRow("inzwischen angelegt")
            << QByteArray() << true << geschrieben(liste(1, "DG")) << "geändert";
    }
    void beiseite() {
        QFETCH(QByteArray, anfang);
        QFETCH(bool, ganzgelesen);
        QFETCH(QByteArray, spaeter);
        QFETCH(QString, grund);
        QsoListe qsos;
        Logstand stand = Logstand::keinedatei();
        if (!anfang.isEmpty()) {
            QVERIFY(schreibe("LDK.ADI", anfang));
            stand = ladeqsos(qsos, QStringLiteral("LDK.ADI"));
            if (!ganzgelesen) stand = Logstand();
        }
        if (!spaeter.isEmpty()) QVERIFY(schreibe("LDK.ADI", spaeter));
        const QByteArray vorher = inhalt("LDK.ADI");
        qsos.append({"DL9NEU", "K02", "Ort", "02.02.2023", "01:02", "2 m", "FM"});

        const QStringList meldungen = texte(schliesselog(qsos, stand, "LDK.ADI", {}));
        QCOMPARE(eintraege(), (QStringList{"LDK-alt-1.ADI", "LDK.ADI"}));
        QCOMPARE(inhalt("LDK-alt-1.ADI"), vorher);
        QCOMPARE(inhalt("LDK.ADI"), geschrieben(qsos));
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen[0].startsWith("Hinweis: ") && meldungen[0].contains("„LDK-alt-1.ADI“") &&
                     meldungen[0].contains("„LDK.ADI“") && meldungen[0].contains(grund),
                 qPrintable(meldungen[0]));
    }

    void beiseiteunterfreiemnamen() {
        QVERIFY(schreibe("LDK.ADI", fremd));
        QVERIFY(schreibe("LDK-alt-1.ADI", "eins"));
        QVERIFY(schreibe("LDK-alt-2.ADI", "zwei"));
        QsoListe qsos;
        const Logstand stand = ladeqsos(qsos, QStringLiteral("LDK.ADI"));
        const QStringList meldungen = texte(schliesselog(qsos, stand, "LDK.ADI", {}));
        QCOMPARE(inhalt("LDK-alt-1.ADI"), QByteArray("eins"));
        QCOMPARE(inhalt("LDK-alt-2.ADI"), QByteArray("zwei"));
        QCOMPARE(inhalt("LDK-alt-3.ADI"), fremd);
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen[0].contains("„LDK-alt-3.ADI“"), qPrintable(meldungen[0]));
    }

    // Logs of other programs: each is kept whole beside the new file, which
    // holds each record as one line.
    void probenbeiseite_data() { fremdlogzeilen(); }
    void probenbeiseite() {
        QFETCH(QString, pfad);
        QVERIFY2(QFileInfo::exists(pfad), qPrintable("Testdatei fehlt: " + pfad));
        const QByteArray probe = inhalt(pfad);
        QVERIFY(schreibe("LDK.ADI", probe));
        QsoListe qsos;
        const Logstand stand = ladeqsos(qsos, QStringLiteral("LDK.ADI"));
        QVERIFY(qsos.count() > 0);
        const QStringList meldungen = texte(schliesselog(qsos, stand, "LDK.ADI", {}));
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen[0].contains("„LDK-alt-1.ADI“"), qPrintable(meldungen[0]));
        QCOMPARE(inhalt("LDK-alt-1.ADI"), probe);
        const QByteArray neu = inhalt("LDK.ADI");
        QCOMPARE(neu, geschrieben(qsos));
        QCOMPARE(neu.count("\r\n"), qsizetype(qsos.count()));
    }

    // A folder named LDK.ADI can neither be read nor copied: it stays, and the
    // log goes to a new file beside it.
    void kopiescheitert() {
        QVERIFY(QDir().mkdir("LDK.ADI"));
        const QsoListe qsos = liste(4);
        const std::vector<Meldung> meldungen = schliesselog(qsos, Logstand(), "LDK.ADI", {});
        QCOMPARE(meldungen.size(), size_t(2));
        QCOMPARE(fehlercode(meldungen[0]), EISDIR);
        const QString hinweis = texte(meldungen)[1];
        QVERIFY2(hinweis.startsWith("Hinweis: ") && hinweis.contains("„LDK-neu-1.ADI“"),
                 qPrintable(hinweis));
        QVERIFY(QFileInfo("LDK.ADI").isDir());
        QCOMPARE(eintraege(), (QStringList{"LDK-neu-1.ADI", "LDK.ADI"}));
        QCOMPARE(inhalt("LDK-neu-1.ADI"), geschrieben(qsos));
    }

    void rettung_data() {
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<QStringList>("ordner");
        QTest::addColumn<int>("gerettetin");  // index into ordner, -1: nowhere
        QTest::newRow("Ordner entfernt, Heimordner nimmt")
            << "entfernt" << QStringList{"heim", "tmp"} << 0;
        QTest::newRow("Ordner schreibgeschützt, Heimordner nimmt")
            << "schreibgeschuetzt" << QStringList{"heim", "tmp"} << 0;
        QTest::newRow("Heimordner fehlt, temporärer nimmt")
            << "entfernt" << QStringList{"fehlt", "tmp"} << 1;
        QTest::newRow("kein Ordner nimmt")
            << "schreibgeschuetzt" << QStringList{"fehlt", "auch"} << -1;
    }
    void rettung() {
        QFETCH(QString, stoerung);
        QFETCH(QStringList, ordner);
        QFETCH(int, gerettetin);
        QVERIFY(QDir().mkpath("log"));
        QVERIFY(QDir().mkpath("heim"));
        QVERIFY(QDir().mkpath("tmp"));
        const QByteArray alt = geschrieben(liste(2));
        QVERIFY(schreibe("log/LDK.ADI", alt));
        QsoListe qsos;
        const Logstand stand = ladeqsos(qsos, QStringLiteral("log/LDK.ADI"));
        qsos.append({"DL9NEU", "K02", "Ort", "02.02.2023", "01:02", "2 m", "FM"});
        for (QString& o : ordner) o = QDir::current().absoluteFilePath(o);

        std::optional<Schreibschutz> schutz;
        if (stoerung == "entfernt") QVERIFY(QDir("log").removeRecursively());
        if (stoerung == "schreibgeschuetzt") {
            schutz.emplace("log");
            if (!schutz->gesetzt())
                QSKIP("Dieses Dateisystem kennt keinen Schreibschutz für Ordner");
        }
        const std::vector<Meldung> meldungen = schliesselog(qsos, stand, "log/LDK.ADI", ordner);
        schutz.reset();

        const QStringList t = texte(meldungen);
        QVERIFY2(t.first().startsWith("Fehler: ") && t.first().contains("LDK.ADI"),
                 qPrintable(t.join('\n')));
        if (stoerung == "schreibgeschuetzt") QCOMPARE(inhalt("log/LDK.ADI"), alt);
        const int fehlschlaege = gerettetin < 0 ? int(ordner.size()) : gerettetin;
        QCOMPARE(t.size(), 1 + fehlschlaege + 1);
        for (int i = 1; i <= fehlschlaege; ++i)
            QVERIFY2(t[i].startsWith("Fehler: "), qPrintable(t[i]));
        const QString hinweis = t.last();
        QVERIFY2(hinweis.startsWith("Hinweis: "), qPrintable(hinweis));
        if (gerettetin < 0) {
            QVERIFY2(hinweis.contains("verloren"), qPrintable(hinweis));
            return;
        }
        const QString rettung = QDir(ordner[gerettetin]).filePath("LDK-Rettung-1.ADI");
        QVERIFY2(hinweis.contains(QDir::toNativeSeparators(rettung)), qPrintable(hinweis));
        QCOMPARE(inhalt(rettung), geschrieben(qsos));
    }

    // The process dies while it writes: LDK.ADI is the former file or the
    // complete new one, never a part.
    void abbruch_data() {
        QTest::addColumn<QString>("warteauf");
        QTest::addColumn<qint64>("geschrieben");  // bytes out before the kill
        QTest::newRow("mitten im Schreiben") << "los" << qint64(1024 * 1024);
        QTest::newRow("nach dem Schreiben") << "fertig" << qint64(0);
    }
    void abbruch() {
        QFETCH(QString, warteauf);
        QFETCH(qint64, geschrieben);
        const QByteArray alt = ::geschrieben(liste(10, "DL"));
        QVERIFY(schreibe("LDK.ADI", alt));
        QProcess kind;
        kind.setWorkingDirectory(QDir::currentPath());
        kind.start(QCoreApplication::applicationFilePath(), {"--schreibe"});
        QVERIFY(kind.waitForStarted());
        QString gesagt;
        while (!gesagt.contains(warteauf) && kind.waitForReadyRead(60000))
            gesagt += QString::fromLatin1(kind.readAllStandardOutput());
        QVERIFY2(gesagt.contains(warteauf), qPrintable(gesagt));
        const QString hier = QDir::current().canonicalPath();
        while (kind.state() == QProcess::Running &&
               schreibstand(kind.processId(), hier) < geschrieben)
            QThread::msleep(1);
        kind.kill();
        QVERIFY(kind.waitForFinished(60000));
        // It died by the signal, not at its own end.
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        const QByteArray danach = inhalt("LDK.ADI");
        const QByteArray neu = ::geschrieben(liste(grosserlog, "DK"));
        QVERIFY2(danach == alt || danach == neu, qPrintable(QString::number(danach.size())));
        if (warteauf == "fertig") QCOMPARE(danach, neu);
    }

    // A flush or a rename that fails is a write that failed: no file of
    // ours takes a name it cannot be sure of, the former log stays, and the
    // log of the run goes the rescue way, with a word to the user.
    void plattenfehler_data() {
        QTest::addColumn<bool>("fremdeform");
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<QStringList>("danach");  // the folder's entries
        QTest::addColumn<QString>("hinweis");     // in the last message
        const QStringList rettung{"LDK.ADI", "heim"};
        const QStringList neben{"LDK-neu-1.ADI", "LDK.ADI", "heim"};
        QTest::newRow("Flush des neuen Logs") << false << "sync" << rettung << "LDK-Rettung-1.ADI";
        QTest::newRow("Umbenennen des neuen Logs")
            << false << "umbenennen" << rettung << "LDK-Rettung-1.ADI";
        QTest::newRow("Flush der Kopie") << true << "sync" << neben << "„LDK-neu-1.ADI“";
        QTest::newRow("Umbenennen der Kopie") << true << "umbenennen" << neben << "„LDK-neu-1.ADI“";
    }
    void plattenfehler() {
        QFETCH(bool, fremdeform);
        QFETCH(QString, stoerung);
        QFETCH(QStringList, danach);
        QFETCH(QString, hinweis);
        QVERIFY(QDir().mkdir("heim"));
        const QByteArray alt = fremdeform ? fremd : geschrieben(liste(3));
        QVERIFY(schreibe("LDK.ADI", alt));
        QsoListe qsos;
        const Logstand stand = ladeqsos(qsos, QStringLiteral("LDK.ADI"));
        qsos.append({"DL9NEU", "K02", "Ort", "02.02.2023", "01:02", "2 m", "FM"});
        std::vector<Meldung> meldungen;
        {
            // Only the first call fails: the way round it must work.
            const Stoerung stoerung_(stoerung, 1);
            meldungen = schliesselog(qsos, stand, "LDK.ADI", {QDir::current().filePath("heim")});
        }
        const QStringList t = texte(meldungen);
        QCOMPARE(t.size(), 2);
        QCOMPARE(fehlercode(meldungen[0]), EIO);
        QVERIFY2(t[1].startsWith("Hinweis: ") && t[1].contains(hinweis), qPrintable(t[1]));
        QCOMPARE(inhalt("LDK.ADI"), alt);
        QCOMPARE(eintraege(), danach);
        const bool daneben = danach.contains("LDK-neu-1.ADI");
        QCOMPARE(inhalt(daneben ? "LDK-neu-1.ADI" : "heim/LDK-Rettung-1.ADI"), geschrieben(qsos));
        QCOMPARE(eintraege("heim"), daneben ? QStringList() : QStringList{"LDK-Rettung-1.ADI"});
    }

    // Killed with the new file complete but not yet named: no backup's name
    // stands on a file that may be a part, the log is the former one, and
    // the next start finds what was left: a copy it removes, a log of the
    // run it names.
    void abbruchvordemnamen_data() {
        QTest::addColumn<QString>("was");
        QTest::addColumn<bool>("fremdeform");
        QTest::addColumn<int>("abgebrochen");  // left for the user to see
        QTest::newRow("Kopie der bisherigen Datei") << "beiseite" << true << 0;
        QTest::newRow("neues Log") << "schreibe" << false << 1;
    }
    void abbruchvordemnamen() {
        QFETCH(QString, was);
        QFETCH(bool, fremdeform);
        QFETCH(int, abgebrochen);
        const QByteArray alt = fremdeform ? fremd : geschrieben(liste(3));
        QVERIFY(schreibe("LDK.ADI", alt));
        QProcess kind;
        kind.setWorkingDirectory(QDir::currentPath());
        kind.start(QCoreApplication::applicationFilePath(), {"--haengt", was});
        QVERIFY(kind.waitForStarted());
        QString gesagt;
        while (!gesagt.contains("synct") && kind.waitForReadyRead(60000))
            gesagt += QString::fromLatin1(kind.readAllStandardOutput());
        QVERIFY2(gesagt.contains("synct"), qPrintable(gesagt));
        kind.kill();
        QVERIFY(kind.waitForFinished(60000));
        QCOMPARE(inhalt("LDK.ADI"), alt);
        QCOMPARE(eintraege().size(), 2);
        QVERIFY2(!eintraege().join(' ').contains("-alt-"), qPrintable(eintraege().join(' ')));

        const Seitendateien seiten = seitendateien("LDK.ADI", {});
        QCOMPARE(seiten.daneben, QStringList());
        QCOMPARE(seiten.abgebrochen.size(), abgebrochen);
        QCOMPARE(eintraege().size(), 1 + abgebrochen);
        if (abgebrochen > 0) {
            QVERIFY(seiten.abgebrochen[0].startsWith("LDK.ADI."));
            QVERIFY2(seitenhinweis("LDK.ADI", seiten).contains("„" + seiten.abgebrochen[0] + "“"),
                     qPrintable(seitenhinweis("LDK.ADI", seiten)));
        }
    }

    // The rewrite keeps the mode of the log, and its owner when the program
    // runs as root in the user's folder; the backup copy too.
    void rechte_data() {
        QTest::addColumn<bool>("fremdeform");
        QTest::newRow("eigene Form, neu geschrieben") << false;
        QTest::newRow("fremde Form, beiseitegelegt") << true;
    }
    void rechte() {
        QFETCH(bool, fremdeform);
        QVERIFY(schreibe("LDK.ADI", fremdeform ? fremd : geschrieben(liste(3))));
        QVERIFY(::chmod("LDK.ADI", 0604) == 0);
        const bool root = ::geteuid() == 0;
        const uid_t besitzer = root ? 4321 : ::geteuid();
        const gid_t gruppe = root ? 4322 : ::getegid();
        if (root) QVERIFY(::chown("LDK.ADI", besitzer, gruppe) == 0);
        QsoListe qsos;
        const Logstand stand = ladeqsos(qsos, QStringLiteral("LDK.ADI"));
        schliesselog(qsos, stand, "LDK.ADI", {});
        QStringList dateien{"LDK.ADI"};
        if (fremdeform) dateien << "LDK-alt-1.ADI";
        QCOMPARE(eintraege().size(), dateien.size());
        for (const QString& d : dateien) {
            struct stat s {};
            QVERIFY(::stat(QFile::encodeName(d).constData(), &s) == 0);
            QCOMPARE(s.st_mode & 07777, mode_t(0604));
            QCOMPARE(s.st_uid, besitzer);
            QCOMPARE(s.st_gid, gruppe);
        }
    }

    // A named pipe or a device under the log's name is neither waited for
    // nor copied without end, and a file whose reading fails is named in the
    // error: it stays, and the log goes beside it.
    void sonderdatei_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("benannte Pipe")
            << "fifo"
            << "„LDK.ADI“ ist eine benannte Pipe, keine gewöhnliche Datei";
        QTest::newRow("Nullgerät") << "null"
                                   << "„LDK.ADI“ ist ein Gerät, keine gewöhnliche Datei";
        QTest::newRow("eine Datei, deren Lesen scheitert")
            << "lesefehler" << QString("E/A-Fehler %1 bei „LDK.ADI“").arg(EIO);
    }
    void sonderdatei() {
        QFETCH(QString, art);
        QFETCH(QString, fehler);
        if (art == "fifo") QVERIFY(::mkfifo("LDK.ADI", 0600) == 0);
        if (art == "null") QVERIFY(::symlink("/dev/zero", "LDK.ADI") == 0);
        // The memory of a process reads as a plain file, and fails at its
        // first page, which no process maps.
        if (art == "lesefehler") QVERIFY(::symlink("/proc/self/mem", "LDK.ADI") == 0);
        const QsoListe qsos = liste(2);
        const std::vector<Meldung> meldungen = schliesselog(qsos, Logstand(), "LDK.ADI", {});
        const QStringList t = texte(meldungen);
        QCOMPARE(t.size(), 2);
        QVERIFY2(t[0].startsWith("Fehler: ") && t[0].contains(fehler), qPrintable(t[0]));
        QVERIFY2(t[1].contains("„LDK-neu-1.ADI“"), qPrintable(t[1]));
        QCOMPARE(inhalt("LDK-neu-1.ADI"), geschrieben(qsos));
        QCOMPARE(eintraege(), (QStringList{"LDK-neu-1.ADI", "LDK.ADI"}));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--schreibe") == 0) return schreibehelfer();
    if (argc > 2 && qstrcmp(argv[1], "--haengt") == 0)
        return haengtbeimsync(QString::fromLatin1(argv[2]));
    TestLogende test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logende.moc"
