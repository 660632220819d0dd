/*
 * Tests how the main window starts and ends with its data files, using the names LDKLISTE.CSV and
 * LDK.ADI in a fresh temporary working folder. HOME is pointed at a folder heim inside it. lege or
 * schreibe prepares each file as missing, a folder, a named pipe or real content. FormCreate then
 * reads the files, either directly or through a Startlesung on its own threads. Every message box
 * shown is captured as text by the Boxfaenger member. The tests compare the session's districts
 * and QSOs, the boxes in the order they appeared, and after FormDestroy which files exist and what
 * they hold.
 */
#include "adif/adifdatei.h"
#include "adif/logproben.h"
#include "log/listenmodell.h"
#include "sitzung/startlesung.h"
#include "ui/boxfaenger.h"
#include "ui/fensterteile.h"
#include "ui/haupt.h"
#include "ui/hinweisbox.h"
#ifdef Q_OS_LINUX
#include "datei/schreibschutz.h"
#endif

#include <sys/stat.h>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

QsoListe liste(int anzahl) {
    // Builds anzahl QSOs that differ only in their call; liste(3) gives DL0, DL1 and DL2. A count
    // of 0 gives an empty list.
    QsoListe qsos;
    for (int i = 0; i < anzahl; ++i)
        qsos.append(
            {"DL" + QString::number(i), "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
    return qsos;
}

// "keine": no file; "ordner": a folder of that name, which cannot be read;
// "fifo": a named pipe that no one writes into; else the file's content.
bool lege(const QString& name, const QByteArray& was) {
    // The words keine, ordner and fifo are reserved as instructions, so they can never be used as
    // file content.
    if (was == "keine") return true;
    if (was == "ordner") return QDir().mkdir(name);
#ifdef Q_OS_WIN
    // The named-pipe rows are not added on Windows, so this false result is never reached there.
    if (was == "fifo") return false;
#else
    if (was == "fifo") return ::mkfifo(QFile::encodeName(name).constData(), 0600) == 0;
#endif
    // Any other value is written as the file's content.
    return schreibe(name, was);
}

QStringList zeilen(const QsoListe& qsos) {
    QStringList z;
    // Only the calls are compared, in order, which is enough to tell the test lists apart.
    for (int i = 0; i < qsos.count(); ++i) z << qsos.read(i).call;
    return z;
}

// A district list whose two lines end once with a bare carriage return and once with CR LF. The
// start cases expect exactly the two entries K01 and K02 from it.
const QByteArray ldkdatei = "\xEF\xBB\xBFK01;Kreis A\rK02;Kreis B\r\n";
// A log with a header and one QSO, DL9ABC. It is not in the form this program writes, so the end
// of the session treats it as someone else's file.
const QByteArray fremd = "Export\n<EOH>\n<CALL:6>DL9ABC <FREQ:6>14.200 <eor>\n";

}  // namespace

// Every test runs in its own temporary working folder and home folder, which init creates and
// cleanup undoes.
class TestHauptStart : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    // The working folder and HOME from before each test, restored in cleanup.
    QString vorher_;
    QByteArray heimvorher_;
    // Every message box as it was shown, "Fehler: ..." or "Hinweis: ...";
    // each is answered with OK.
    QStringList boxen_;
    // boxart gives each box's kind, which is prefixed to its text.
    Boxfaenger faenger_{[this](QMessageBox& box) { boxen_ << boxart(box) + ": " + box.text(); }};

  private slots:
    void init() {
        vorher_ = QDir::currentPath();
        heimvorher_ = qgetenv("HOME");
        // A new temporary folder for each test; the previous one and everything in it is deleted.
        ordner_ = {};
        // Becoming the working folder puts the relative file names of the code under test inside
        // the temporary folder.
        QVERIFY(QDir::setCurrent(ordner_.path()));
        QVERIFY(QDir().mkdir("heim"));
        // Rescue files that go to the home folder land in heim, inside the temporary folder.
        qputenv("HOME", ordner_.filePath("heim").toLocal8Bit());
        boxen_.clear();
    }
    void cleanup() {
        QDir::setCurrent(vorher_);
        qputenv("HOME", heimvorher_);
    }

    void start_data() {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("ldkzeilen");
        QTest::addColumn<int>("qsos");
        QTest::addColumn<QStringList>("boxen");  // the files the error boxes name
        QTest::addColumn<bool>("nebenher");      // read on threads of their own
        // Three QSOs in the program's own written form, so an unchanged read gives 3.
        const QByteArray log = geschrieben(liste(3));
        const QStringList zwei = {"K01;Kreis A", "K02;Kreis B"};
        // Each case runs twice: once read in place (sofort) and once on threads of its own
        // (nebenher). Both must give the same result.
        for (const bool nebenher : {false, true}) {
            const char* art = nebenher ? "nebenher" : "sofort";
            QTest::addRow("weder Liste noch Log, %s", art)
                << QByteArray("keine") << QByteArray("keine") << QStringList() << 0 << QStringList()
                << nebenher;
            QTest::addRow("beide, %s", art)
                << ldkdatei << log << zwei << 3 << QStringList() << nebenher;
            QTest::addRow("nur das Log, %s", art)
                << QByteArray("keine") << log << QStringList() << 3 << QStringList() << nebenher;
            QTest::addRow("Liste unlesbar, Log wird gelesen, %s", art)
                << QByteArray("ordner") << log << QStringList() << 3 << QStringList{"LDKLISTE.CSV"}
                << nebenher;
            QTest::addRow("Log unlesbar, %s", art) << ldkdatei << QByteArray("ordner") << zwei << 0
                                                   << QStringList{"LDK.ADI"} << nebenher;
            QTest::addRow("beide unlesbar, %s", art)
                << QByteArray("ordner") << QByteArray("ordner") << QStringList() << 0
                << QStringList{"LDKLISTE.CSV", "LDK.ADI"} << nebenher;
#ifndef Q_OS_WIN
            // Windows has no named pipe in a folder.
            QTest::addRow("beide benannte Pipes, %s", art)
                << QByteArray("fifo") << QByteArray("fifo") << QStringList() << 0
                << QStringList{"LDKLISTE.CSV", "LDK.ADI"} << nebenher;
#endif
        }
    }
    void start() {
        QFETCH(QByteArray, liste);
        QFETCH(QByteArray, log);
        QFETCH(QStringList, ldkzeilen);
        QFETCH(int, qsos);
        QFETCH(QStringList, boxen);
        QFETCH(bool, nebenher);
        QVERIFY(lege("LDKLISTE.CSV", liste));
        QVERIFY(lege("LDK.ADI", log));
        // deferred reads when the result is asked for; async reads on threads at once.
        Startlesung lesung(nebenher ? std::launch::async : std::launch::deferred);
        Testfenster form;
        // A view is set before the start, and the start must replace it. Otherwise the checks on
        // B1 and the caption would fail.
        form.aktualisieren("vor dem Start");
        form.FormCreate(lesung);
        // Called before boxen_ is counted, so that every box the start raised is included.
        zeigeanstehendeboxen();
        QCOMPARE(form.sitzung().ldkliste(), Kreisliste(ldkzeilen));
        QCOMPARE(form.sitzung().count(), qsos);
        QCOMPARE(boxen_.size(), boxen.size());
        for (int i = 0; i < boxen.size(); ++i)
            QVERIFY2(boxen_[i].startsWith("Fehler: ") && boxen_[i].contains("„" + boxen[i] + "“"),
                     qPrintable(boxen_[i]));
        // The first view is built whatever failed: it lists what was read.
        QCOMPARE(form.eingabe().B1, QString());
        QCOMPARE(form.pcaptionliste->text(), QStringLiteral("( %1 QSO )").arg(qsos));
        QCOMPARE(teil<Listenmodell>(form, "liste")->listenzeilen(), qsos);
    }

    // Files of ours that the start does not read are named once, after the
    // first view is built, so that the user can take their QSOs in.
    void seitendateien_data() {
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QStringList>("genannt");
        QTest::newRow("keine") << QStringList{"LDK.ADI", "LDK.ADI.bak"} << QStringList();
        QTest::newRow("daneben und gerettet")
            << QStringList{"LDK.ADI", "LDK-alt-1.ADI", "LDK-neu-2.ADI", "heim/LDK-Rettung-1.ADI"}
            << QStringList{"LDK-alt-1.ADI", "LDK-neu-2.ADI", "LDK-Rettung-1.ADI"};
        QTest::newRow("abgebrochener Lauf, ohne Log")
            << QStringList{"LDK.ADI.a1B2c3"} << QStringList{"LDK.ADI.a1B2c3"};
    }
    void seitendateien() {
        QFETCH(QStringList, dateien);
        QFETCH(QStringList, genannt);
#ifdef Q_OS_WIN
        // There the home folder is the user's profile, whatever the
        // environment says, and a test must not write into it.
        if (dateien.contains("heim/LDK-Rettung-1.ADI"))
            QSKIP("Den Persönlichen Ordner nimmt Qt unter Windows aus dem Benutzerprofil");
#endif
        // Each file holds one QSO, so the session counts 1 only when LDK.ADI itself is among them.
        for (const QString& d : dateien) QVERIFY(schreibe(d, geschrieben(liste(1))));
        Testfenster form;
        form.FormCreate();
        zeigeanstehendeboxen();
        QCOMPARE(form.sitzung().count(), dateien.contains("LDK.ADI") ? 1 : 0);
        // All files that are named appear in one hint box. LDK.ADI.bak is never named.
        QCOMPARE(boxen_.size(), genannt.isEmpty() ? 0 : 1);
        for (const QString& d : genannt)
            QVERIFY2(boxen_[0].startsWith("Hinweis: ") && boxen_[0].contains(d),
                     qPrintable(boxen_[0]));
    }

    void endeeigenedatei() {
        QVERIFY(schreibe("LDK.ADI", geschrieben(liste(3))));
        Testfenster form;
        form.FormCreate();
        form.sitzung().append({"DL9NEU", "K02", "Neustadt", "02.02.2023", "01:02", "2 m", "FM"});
        // Adding and removing a QSO changes the session before it is written back at the end.
        form.sitzung().remove(0);
        form.FormDestroy();
        QCOMPARE(boxen_, QStringList());
        // Writing leaves no backup or temporary file next to LDK.ADI.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"LDK.ADI"});
        QCOMPARE(inhalt("LDK.ADI"), geschrieben(form.sitzung().qsos()));
    }

    void endefremdedatei() {
        QVERIFY(schreibe("LDK.ADI", fremd));
        Testfenster form;
        form.FormCreate();
        form.FormDestroy();
        QCOMPARE(boxen_.size(), 1);
        QVERIFY2(boxen_[0].startsWith("Hinweis: ") && boxen_[0].contains("„LDK-alt-1.ADI“"),
                 qPrintable(boxen_[0]));
        // The other program's file is kept unchanged under the first free alt name.
        QCOMPARE(inhalt("LDK-alt-1.ADI"), fremd);
        // The foreign QSO was still taken into the session and written out in the program's own
        // form.
        QCOMPARE(zeilen(form.sitzung().qsos()), QStringList{"DL9ABC"});
        QCOMPARE(inhalt("LDK.ADI"), geschrieben(form.sitzung().qsos()));
    }

    // Start could not read the log: at the end it is neither overwritten
    // nor lost.
    void endenachlesefehler() {
        QVERIFY(QDir().mkdir("LDK.ADI"));
        Testfenster form;
        form.FormCreate();
        zeigeanstehendeboxen();
        form.sitzung().append({"DL9NEU", "K02", "Neustadt", "02.02.2023", "01:02", "2 m", "FM"});
        // The start's error box is dropped, so only the boxes from the end of the session are
        // counted.
        boxen_.clear();
        form.FormDestroy();
        QCOMPARE(boxen_.size(), 2);
        QVERIFY2(boxen_[0].startsWith("Fehler: ") && boxen_[0].contains("„LDK.ADI“"),
                 qPrintable(boxen_[0]));
        QVERIFY2(boxen_[1].startsWith("Hinweis: ") && boxen_[1].contains("„LDK-neu-1.ADI“"),
                 qPrintable(boxen_[1]));
        // The folder standing in for the log is neither removed nor overwritten; the session goes
        // to LDK-neu-1.ADI instead.
        QVERIFY(QFileInfo("LDK.ADI").isDir());
        QCOMPARE(inhalt("LDK-neu-1.ADI"), geschrieben(form.sitzung().qsos()));
    }

    // The folder cannot be written: the error first, then where the log went.
    void endeschreibfehler() {
#ifndef Q_OS_LINUX
        QSKIP("Einen Ordner, in den niemand schreiben darf, gibt es hier nur unter Linux");
#else
        // A subfolder is used so the write protection covers only it and not the temporary folder.
        QVERIFY(QDir().mkdir("log"));
        QVERIFY(QDir::setCurrent("log"));
        const QByteArray alt = geschrieben(liste(2));
        QVERIFY(schreibe("LDK.ADI", alt));
        Testfenster form;
        form.FormCreate();
        form.sitzung().append({"DL9NEU", "K02", "Neustadt", "02.02.2023", "01:02", "2 m", "FM"});
        {
            // Protection is lifted when this scope ends, right after FormDestroy.
            Schreibschutz schutz(".");
            if (!schutz.gesetzt())
                QSKIP("Dieses Dateisystem kennt keinen Schreibschutz für Ordner");
            form.FormDestroy();
        }
        // The rescue file is expected in the home folder, which init set to heim.
        const QString rettung = QDir(qEnvironmentVariable("HOME")).filePath("LDK-Rettung-1.ADI");
        QCOMPARE(boxen_.size(), 2);
        QVERIFY2(boxen_[0].startsWith("Fehler: ") && boxen_[0].contains("LDK.ADI"),
                 qPrintable(boxen_[0]));
        QVERIFY2(boxen_[1].startsWith("Hinweis: ") &&
                     boxen_[1].contains(QDir::toNativeSeparators(rettung)),
                 qPrintable(boxen_[1]));
        // The earlier log stays exactly as it was.
        QCOMPARE(inhalt("LDK.ADI"), alt);
        QsoListe gerettet;
        ladeqsos(gerettet, rettung);
        // The rescued file holds the same calls in the same order as the session.
        QCOMPARE(zeilen(gerettet), zeilen(form.sitzung().qsos()));
#endif
    }
};

QTEST_MAIN(TestHauptStart)
#include "tst_haupt_start.moc"
