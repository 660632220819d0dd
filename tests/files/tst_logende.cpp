/*
 * Tests how the log file is closed: `schliesselog` writes the QSO list back to LDK.ADI, moves
 * aside a file it may not simply replace, falls back to other folders when the log folder fails,
 * and returns its findings as `Endmeldung`s. `init` gives every test an empty temporary folder as
 * the working directory, and `cleanup` restores the former one, so relative names such as
 * "LDK.ADI" always land there. `beiseitegrund` is checked on its own against the `Logstand` from
 * `ladeqsos` and a `Dateistand` of the file as it is now. Started with --schreibe, the same
 * program runs as a writing child, which `abbruch` kills in the middle of writing to check that
 * LDK.ADI is then the old file or the full new one.
 */
#include "files/adifdatei.h"
#include "files/beiseite.h"
#include "files/logende.h"
#include "files/logproben.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <cstdio>

namespace {

// Makes anzahl records that differ only in the call sign, vorsilbe plus the index: liste(3) gives
// DL0, DL1, DL2. A list of the same size with "DF" therefore writes different bytes.
QsoListe liste(int anzahl, const QString& vorsilbe = QStringLiteral("DL")) {
    QsoListe qsos;
    for (int i = 0; i < anzahl; ++i)
        qsos.append({vorsilbe + QString::number(i), "K01", "Groß Köris", "01.02.2023", "12:34",
                    "20 m", "SSB"});
    return qsos;
}

// Sorted by name, so that the result can be compared with a fixed list.
QStringList eintraege(const QString& ordner = QStringLiteral(".")) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// The messages as text: "Fehler: ..." or "Hinweis: ...".
QStringList texte(const std::vector<Endmeldung>& meldungen) {
    QStringList t;
    for (const Endmeldung& m : meldungen) {
        // Each message holds either an `EAFehler` or a plain hint text, so anything that is not an
        // error is taken as the hint string.
        if (const auto* fehler = std::get_if<EAFehler>(&m))
            t << "Fehler: " + fehler->text();
        else
            t << "Hinweis: " + std::get<QString>(m);
    }
    return t;
}

// Gives 0 for a hint, so comparing a hint with an errno value such as EISDIR fails.
int fehlercode(const Endmeldung& m) {
    const auto* fehler = std::get_if<EAFehler>(&m);
    return fehler ? fehler->systemcode() : 0;
}

// A log as another program writes it: a header, a FREQ field and a lower-case eor. Its bytes are
// not what `schreibeqsos` gives, so the data below expects `fremdeform` for it.
const QByteArray fremd =
    "Export\n<ADIF_VER:5>3.1.1\n<EOH>\n<CALL:6>DL9ABC <QSO_DATE:8>20230201 <FREQ:6>14.200 "
    "<eor>\n";

// Large, so that the child is still writing when `abbruch` has seen 1 MiB go out and kills it.
constexpr int grosserlog = 100000;

// How far a process has written into files in the folder (also a temporary
// file that has no name yet): the largest position of its descriptors there.
qint64 schreibstand(qint64 pid, const QString& ordner) {
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    qint64 stand = 0;
    // `QDir::System` keeps entries whose target is not an existing plain file, such as an unnamed
    // or deleted temporary file. Its link text still begins with the folder's path.
    for (const QString& fd : QDir(proc + "fd").entryList(QDir::Files | QDir::System)) {
        // The trailing slash keeps a sibling folder whose name merely starts the same from
        // matching.
        if (!QFileInfo(proc + "fd/" + fd).symLinkTarget().startsWith(ordner + "/")) continue;
        QFile info(proc + "fdinfo/" + fd);
        if (!info.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& zeile : info.readAll().split('\n'))
            if (zeile.startsWith("pos:")) stand = qMax(stand, zeile.mid(4).trimmed().toLongLong());
    }
    return stand;
}

// Run as a child: writes a big log into LDK.ADI and says when it starts and
// when it is done, so that it can be killed in between.
int schreibehelfer() {
    const QsoListe qsos = liste(grosserlog, "DK");
    // Stdout into a pipe is buffered, so without the flush the parent would not see "los" until
    // the child ends.
    std::puts("los");
    std::fflush(stdout);
    // The relative name resolves in the working directory that `abbruch` gives the child.
    schreibeqsos(qsos, QStringLiteral("LDK.ADI"));
    std::puts("fertig");
    std::fflush(stdout);
    return 0;
}

}  // namespace

class TestLogende : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QString vorher_;

  private slots:
    void init() {
        vorher_ = QDir::currentPath();
        // A fresh temporary folder for each test, so files from the previous test cannot affect
        // it.
        ordner_ = {};
        QVERIFY(ordner_.isValid());
        QVERIFY(QDir::setCurrent(ordner_.path()));
    }
    void cleanup() { QDir::setCurrent(vorher_); }

    void beiseitegrund_data() {
        QTest::addColumn<QByteArray>("anfang");  // empty: no file at start
        QTest::addColumn<bool>("ganzgelesen");
        QTest::addColumn<QByteArray>("ende");  // empty: no file at the end
        QTest::addColumn<int>("grund");
        const QByteArray eigen = geschrieben(liste(3));
        const QByteArray anders = geschrieben(liste(3, "DF"));
        // The enum goes into the table as an int, and the result is cast the same way for
        // comparison.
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
        // No file at the start stands for `keinedatei`. A default `Logstand` stands for a read
        // that did not finish.
        Logstand stand = Logstand::keinedatei();
        if (!anfang.isEmpty()) {
            QVERIFY(schreibe("LDK.ADI", anfang));
            QsoListe qsos;
            stand = ganzgelesen ? ladeqsos(qsos, QStringLiteral("LDK.ADI")) : Logstand();
        }
        // The file is only touched when the end differs, so "unverändert" keeps the very file that
        // was read. Removing it first lets an empty end mean no file at all.
        if (ende != anfang) {
            QFile::remove("LDK.ADI");
            if (!ende.isEmpty()) QVERIFY(schreibe("LDK.ADI", ende));
        }
        // Qualified with :: because the slot of the same name would otherwise hide the free
        // function.
        QCOMPARE(static_cast<int>(::beiseitegrund(stand, Dateistand::von("LDK.ADI"))), grund);
    }

    void eigenedateiohnekopie() {
        QVERIFY(schreibe("LDK.ADI", geschrieben(liste(3))));
        QsoListe qsos;
        const Logstand stand = ladeqsos(qsos, QStringLiteral("LDK.ADI"));
        qsos.append({"DL9NEU", "K02", "Ort", "02.02.2023", "01:02", "2 m", "FM"});
        // A file in the program's own form that is unchanged since reading is simply rewritten: no
        // copy and no messages.
        QCOMPARE(texte(schliesselog(qsos, stand, "LDK.ADI", {})), QStringList());
        QCOMPARE(eintraege(), QStringList{"LDK.ADI"});
        QCOMPARE(inhalt("LDK.ADI"), geschrieben(qsos));
    }

    void keinedateientsteht() {
        const QsoListe qsos = liste(2);
        // Without a former file the log is just created, with no messages.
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
            // The records stay loaded, but the state claims a partial read, so the file must be
            // moved aside.
            if (!ganzgelesen) stand = Logstand();
        }
        if (!spaeter.isEmpty()) QVERIFY(schreibe("LDK.ADI", spaeter));
        // Taken after any later write, so the kept copy must equal the file as it was at closing
        // time, not as it was loaded.
        const QByteArray vorher = inhalt("LDK.ADI");
        qsos.append({"DL9NEU", "K02", "Ort", "02.02.2023", "01:02", "2 m", "FM"});

        const QStringList meldungen = texte(schliesselog(qsos, stand, "LDK.ADI", {}));
        // The moved-aside file takes the first alt number. The one hint names both files and the
        // reason.
        QCOMPARE(eintraege(), (QStringList{"LDK-alt-1.ADI", "LDK.ADI"}));
        QCOMPARE(inhalt("LDK-alt-1.ADI"), vorher);
        QCOMPARE(inhalt("LDK.ADI"), geschrieben(qsos));
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen[0].startsWith("Hinweis: ") && meldungen[0].contains("„LDK-alt-1.ADI“") &&
                     meldungen[0].contains("„LDK.ADI“") && meldungen[0].contains(grund),
                 qPrintable(meldungen[0]));
    }

    // Numbers 1 and 2 are taken and stay untouched, so the next free one, 3, is used.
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
    void probenbeiseite_data() {
        QTest::addColumn<QString>("datei");
        // Sorted names keep the rows in a fixed order. An empty folder fails the test instead of
        // silently running no rows.
        const QStringList proben = QDir(KW_PROBEN).entryList({"*.adi"}, QDir::Files, QDir::Name);
        if (proben.isEmpty()) QFAIL("keine Proben in " KW_PROBEN);
        for (const QString& d : proben) QTest::newRow(qPrintable(d)) << d;
    }
    void probenbeiseite() {
        QFETCH(QString, datei);
        const QByteArray probe = inhalt(QStringLiteral(KW_PROBEN "/") + datei);
        QVERIFY(schreibe("LDK.ADI", probe));
        QsoListe qsos;
        const Logstand stand = ladeqsos(qsos, QStringLiteral("LDK.ADI"));
        QVERIFY(qsos.count() > 0);
        const QStringList meldungen = texte(schliesselog(qsos, stand, "LDK.ADI", {}));
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(inhalt("LDK-alt-1.ADI"), probe);
        const QByteArray neu = inhalt("LDK.ADI");
        QCOMPARE(neu, geschrieben(qsos));
        // One CRLF per record: 5 QSOs give exactly 5 "\r\n".
        QCOMPARE(neu.count("\r\n"), qsizetype(qsos.count()));
    }

    // A folder named LDK.ADI can neither be read nor copied: it stays, and the
    // log goes to a new file beside it.
    void kopiescheitert() {
        // A folder at the log's path, so reading it fails with EISDIR.
        QVERIFY(QDir().mkdir("LDK.ADI"));
        const QsoListe qsos = liste(4);
        // Expected result: the error first, then a hint naming the new file LDK-neu-1.ADI.
        const std::vector<Endmeldung> meldungen = schliesselog(qsos, Logstand(), "LDK.ADI", {});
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
        // Made absolute, so that the rescue path in the hint can be built from the same entry.
        for (QString& o : ordner) o = QDir::current().absoluteFilePath(o);

        // Optional, so that the guard can be released right after closing. Otherwise the immutable
        // folder would stay set during the checks and the next `init` could not remove it.
        std::optional<Schreibschutz> schutz;
        if (stoerung == "entfernt") QVERIFY(QDir("log").removeRecursively());
        if (stoerung == "schreibgeschuetzt") {
            schutz.emplace("log");
            // When the flag cannot be set, the case is skipped rather than failed.
            if (!schutz->gesetzt())
                QSKIP("Dieses Dateisystem kennt keinen Schreibschutz für Ordner");
        }
        const std::vector<Endmeldung> meldungen = schliesselog(qsos, stand, "log/LDK.ADI", ordner);
        schutz.reset();

        const QStringList t = texte(meldungen);
        QVERIFY2(t.first().startsWith("Fehler: ") && t.first().contains("LDK.ADI"),
                 qPrintable(t.join('\n')));
        if (stoerung == "schreibgeschuetzt") QCOMPARE(inhalt("log/LDK.ADI"), alt);
        // One error for the log, one for each folder that failed, and one closing hint. With
        // gerettetin 1 that gives 3 messages; with -1 and two folders, 4.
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
        // The rescue copy is named LDK-Rettung-1.ADI in the first folder that took it.
        const QString rettung = QDir(ordner[gerettetin]).filePath("LDK-Rettung-1.ADI");
        QVERIFY2(hinweis.contains(QDir::toNativeSeparators(rettung)), qPrintable(hinweis));
        QCOMPARE(inhalt(rettung), geschrieben(qsos));
    }

    // The process dies while it writes: LDK.ADI is the former file or the
    // complete new one, never a part.
    void abbruch_data() {
        QTest::addColumn<QString>("warteauf");
        QTest::addColumn<qint64>("geschrieben");  // bytes out before the kill
        // Waits for "los", then for 1 MiB written, before killing.
        QTest::newRow("mitten im Schreiben") << "los" << qint64(1024 * 1024);
        // With 0 the child is killed as soon as it has said "fertig".
        QTest::newRow("nach dem Schreiben") << "fertig" << qint64(0);
    }
    void abbruch() {
        QFETCH(QString, warteauf);
        QFETCH(qint64, geschrieben);
        const QByteArray alt = ::geschrieben(liste(10, "DL"));
        QVERIFY(schreibe("LDK.ADI", alt));
        QProcess kind;
        kind.setWorkingDirectory(QDir::currentPath());
        // Runs this very test program again; `main` sends --schreibe to `schreibehelfer`, in the
        // same folder.
        kind.start(QCoreApplication::applicationFilePath(), {"--schreibe"});
        QVERIFY(kind.waitForStarted());
        QString gesagt;
        // Reads until the marker shows up, giving up after 60 seconds without output.
        while (!gesagt.contains(warteauf) && kind.waitForReadyRead(60000))
            gesagt += QString::fromLatin1(kind.readAllStandardOutput());
        QVERIFY2(gesagt.contains(warteauf), qPrintable(gesagt));
        const QString hier = QDir::current().canonicalPath();
        // Polls every millisecond and stops early if the child has already ended.
        while (kind.state() == QProcess::Running &&
               schreibstand(kind.processId(), hier) < geschrieben)
            QThread::msleep(1);
        kind.kill();
        QVERIFY(kind.waitForFinished(60000));
        // It died by the signal, not at its own end.
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        const QByteArray danach = inhalt("LDK.ADI");
        const QByteArray neu = ::geschrieben(liste(grosserlog, "DK"));
        // A partly written file matches neither, and its size is shown on failure.
        QVERIFY2(danach == alt || danach == neu, qPrintable(QString::number(danach.size())));
        // Once "fertig" was said, the new file must already be in place.
        if (warteauf == "fertig") QCOMPARE(danach, neu);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Checked before `qExec`, so the child runs only the writer and never the tests.
    if (argc > 1 && qstrcmp(argv[1], "--schreibe") == 0) return schreibehelfer();
    TestLogende test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logende.moc"
