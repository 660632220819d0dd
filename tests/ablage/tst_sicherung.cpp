// The daily copies of the log: one a day, only of a log that changed, the
// newest ten kept, and a start that goes on when none can be made.

#include "ablage/ordnertest.h"
#include "adif/logproben.h"
#include "datei/neuedatei.h"
#include "datei/streuwert.h"
#ifdef Q_OS_LINUX
#include "datei/schreibschutz.h"
#endif
#include "ablage/sicherung.h"
#include "check/uhr.h"

#include <QDate>
#include <QDir>
#include <QTest>
#include <cerrno>
#include <thread>

namespace {

const QString logdatei = QStringLiteral("log/LDK.ADI");
const QDate maerz(2026, 3, 1);

// What a start that read the log file found, its hash too.
Logstand gelesen(bool ganz = true) {
    Logstand s;
    s.vollstaendig = ganz;
    s.stand = Dateistand::von(logdatei);
    s.streuwert = streuwert(inhalt(logdatei));
    return s;
}

// The folder's files as "name=bytes", in name order.
QStringList sicherungen() {
    QStringList t;
    const QDir d("log/Sicherungen");
    for (const QString& name : d.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        t << name + u'=' + QString::fromLatin1(inhalt(d.filePath(name)));
    return t;
}

// Copies named after the days from the first of February on, all "x".
QStringList tage(int anzahl) {
    QStringList t;
    for (int i = 0; i < anzahl; ++i)
        t << QStringLiteral("LDK-%1.ADI=x").arg(QDate(2026, 2, 1).addDays(i).toString(Qt::ISODate));
    return t;
}

}  // namespace

class TestSicherung : public Ordnertest {
    Q_OBJECT

    void bereite() override { QVERIFY(QDir().mkdir("log")); }

  private slots:
    void cleanupTestCase() { uhr::setzeheute(QDate()); }

    void wann_data() {
        QTest::addColumn<QStringList>("vorher");  // in the folder of the copies, "name=bytes"
        QTest::addColumn<QByteArray>("logbytes");
        QTest::addColumn<bool>("ganz");  // the start read the log whole
        QTest::addColumn<QStringList>("nachher");
        QTest::addColumn<bool>("neu");
        QTest::newRow("die erste") << QStringList() << QByteArray("A") << true
                                   << QStringList{"LDK-2026-03-01.ADI=A"} << true;
        QTest::newRow("unverändert") << QStringList{"LDK-2026-02-27.ADI=A"} << QByteArray("A")
                                     << true << QStringList{"LDK-2026-02-27.ADI=A"} << false;
        QTest::newRow("geändert") << QStringList{"LDK-2026-02-27.ADI=A"} << QByteArray("B") << true
                                  << QStringList{"LDK-2026-02-27.ADI=A", "LDK-2026-03-01.ADI=B"}
                                  << true;
        QTest::newRow("gleich lang, anders")
            << QStringList{"LDK-2026-02-27.ADI=AB"} << QByteArray("AC") << true
            << QStringList{"LDK-2026-02-27.ADI=AB", "LDK-2026-03-01.ADI=AC"} << true;
        QTest::newRow("eine am Tag, die erste bleibt")
            << QStringList{"LDK-2026-03-01.ADI=A"} << QByteArray("B") << true
            << QStringList{"LDK-2026-03-01.ADI=A"} << false;
        QTest::newRow("mit der neuesten verglichen")
            << QStringList{"LDK-2026-02-01.ADI=B", "LDK-2026-02-27.ADI=A"} << QByteArray("B")
            << true
            << QStringList{"LDK-2026-02-01.ADI=B", "LDK-2026-02-27.ADI=A", "LDK-2026-03-01.ADI=B"}
            << true;
        QTest::newRow("zehn bleiben")
            << tage(10) << QByteArray("B") << true
            << tage(10).mid(1) + QStringList{"LDK-2026-03-01.ADI=B"} << true;
        QTest::newRow("auch ohne neue Kopie aufgeräumt")
            << tage(12) << QByteArray("x") << true << tage(12).mid(2) << false;
        QTest::newRow("fremde Namen zählen nicht und bleiben")
            << tage(10) + QStringList{"LDK-2026-3-1.ADI=y",
                                      "ldk-2026-01-01.adi=y",
                                      "notiz.txt=y",
                                      "LDK.ADI=y",
                                      "LDK-2026-٠٣-01.ADI=y",
                                      "LDK-2026-03-01.ADIX=y",
                                      "LDK-2026-03-01.ADI.a1B2c=y",
                                      "LDK-2026-03-01.ADI.a1-2c3=y",
                                      "LDK-2026-03-01.ADI.a1B2c3d=y"}
            << QByteArray("B") << true
            << QStringList{"LDK-2026-02-02.ADI=x",
                           "LDK-2026-02-03.ADI=x",
                           "LDK-2026-02-04.ADI=x",
                           "LDK-2026-02-05.ADI=x",
                           "LDK-2026-02-06.ADI=x",
                           "LDK-2026-02-07.ADI=x",
                           "LDK-2026-02-08.ADI=x",
                           "LDK-2026-02-09.ADI=x",
                           "LDK-2026-02-10.ADI=x",
                           "LDK-2026-03-01.ADI=B",
                           "LDK-2026-03-01.ADI.a1-2c3=y",
                           "LDK-2026-03-01.ADI.a1B2c=y",
                           "LDK-2026-03-01.ADI.a1B2c3d=y",
                           "LDK-2026-03-01.ADIX=y",
                           "LDK-2026-3-1.ADI=y",
                           "LDK-2026-٠٣-01.ADI=y",
                           "LDK.ADI=y",
                           "ldk-2026-01-01.adi=y",
                           "notiz.txt=y"}
            << true;
        QTest::newRow("Rest einer abgebrochenen Kopie")
            << QStringList{"LDK-2026-02-27.ADI=A", "LDK-2026-02-28.ADI.unfertig-a1B2c3=B"}
            << QByteArray("A") << true << QStringList{"LDK-2026-02-27.ADI=A"} << false;
        const QStringList fremdereste{"LDK-2026-02-27.ADI=A",
                                      "LDK-2026-02-28.ADI.a1B2c3=B",
                                      "LDK-2026-02-28.ADI.backup=B",
                                      "LDK-2026-02-28.ADI.unfertig-a1B2c=B",
                                      "LDK-2026-02-28.ADI.unfertig-a1B2c3d=B",
                                      "LDK-2026-2-28.ADI.unfertig-a1B2c3=B",
                                      "LDK.ADI.unfertig-a1B2c3=B"};
        QTest::newRow("nur Reste mit der Marke gehen")
            << fremdereste << QByteArray("A") << true << fremdereste << false;
        QTest::newRow("nicht ganz gelesen")
            << QStringList() << QByteArray("A") << false << QStringList() << false;
    }
    void wann() {
        QFETCH(QStringList, vorher);
        QFETCH(QByteArray, logbytes);
        QFETCH(bool, ganz);
        QFETCH(bool, neu);
        QVERIFY(schreibe(logdatei, logbytes));
        if (!vorher.isEmpty()) QVERIFY(QDir().mkdir("log/Sicherungen"));
        for (const QString& v : vorher)
            QVERIFY(schreibe("log/Sicherungen/" + v.section(u'=', 0, 0),
                             v.section(u'=', 1).toLatin1()));
        const QString kopie = sicherung::sichere(logdatei, gelesen(ganz), maerz);
        QCOMPARE(kopie.isEmpty(), !neu);
        if (neu) QCOMPARE(QFileInfo(kopie).fileName(), QString("LDK-2026-03-01.ADI"));
        QTEST(sicherungen(), "nachher");
        QCOMPARE(inhalt(logdatei), logbytes);
        QCOMPARE(QFileInfo::exists("log/Sicherungen"), ganz || !vorher.isEmpty());
    }

    // Day after day, as the starts of a user come.
    void tageweise() {
        QVERIFY(schreibe(logdatei, "A"));
        for (int tag = 1; tag <= 14; ++tag) {
            const QDate heute(2026, 4, tag);
            // Changed on every other day only.
            if (tag % 2 == 1) QVERIFY(schreibe(logdatei, QByteArray::number(tag)));
            QCOMPARE(sicherung::sichere(logdatei, gelesen(), heute).isEmpty(), tag % 2 == 0);
            QCOMPARE(sicherung::sichere(logdatei, gelesen(), heute), QString());
        }
        QCOMPARE(sicherungen().size(), 7);
        QCOMPARE(sicherungen().back(), QString("LDK-2026-04-13.ADI=13"));
    }

    // A file that is not the one the start read is not that start's to copy:
    // the end sets it aside, and the next start copies it.
    void nur_wie_gelesen() {
        QVERIFY(schreibe(logdatei, "A"));
        const Logstand stand = gelesen();
        QVERIFY(QFile::remove(logdatei));
        QVERIFY(schreibe(logdatei, "BB"));
        QCOMPARE(sicherung::sichere(logdatei, stand, maerz), QString());
        QCOMPARE(sicherungen(), QStringList());
        QCOMPARE(inhalt(logdatei), QByteArray("BB"));
    }

    // Cut off at any step, the copy leaves nothing in the folder, and the
    // next start makes it whole.
    void abgebrochen_data() {
        QTest::addColumn<int>("bei");  // the question that says stop
        QTest::newRow("vor dem ersten Block") << 1;
        QTest::newRow("nach dem ersten Block") << 2;
        QTest::newRow("am Ende") << 5;
    }
    void abgebrochen() {
        QFETCH(int, bei);
        const QByteArray bytes = QByteArray(3 * kopierblock + 5, 'x') + "Ende";
        QVERIFY(schreibe(logdatei, bytes));
        int gefragt = 0;
        const Halt halt = [&] { return ++gefragt >= bei; };
        QCOMPARE(sicherung::sichere(logdatei, gelesen(), maerz, halt), QString());
        QVERIFY(gefragt >= 1);
        QCOMPARE(sicherungen(), QStringList());
        QCOMPARE(inhalt(logdatei), bytes);
        QVERIFY(!sicherung::sichere(logdatei, gelesen(), maerz).isEmpty());
        QCOMPARE(inhalt("log/Sicherungen/LDK-2026-03-01.ADI"), bytes);
    }

    // Something else under the folder's name is never touched.
    void kein_ordner() {
        QVERIFY(schreibe(logdatei, "A"));
        QVERIFY(schreibe("log/Sicherungen", "meins"));
        const std::optional<Meldung> meldung =
            sicherung::sicherungsmeldung(logdatei, gelesen(), maerz);
        QVERIFY(meldung);
        QCOMPARE(meldung->schwere, Schwere::warnung);
        QCOMPARE(meldung->systemcode, ENOTDIR);
        QVERIFY2(meldung->text.contains("ist kein Ordner"), qPrintable(meldung->text));
        QCOMPARE(inhalt("log/Sicherungen"), QByteArray("meins"));
    }

    // The copy runs beside the window, and each start's thread ends while
    // the process goes on. Whatever the copy leaves in a thread's own
    // storage is torn down at that end, a hundred times: the Windows
    // runtime freed such storage before its destructor ran, which crashed
    // the program at start, and only a copy made, not a listing alone, got
    // there.
    void auf_eigenem_faden() {
        for (int tag = 0; tag < 100; ++tag) {
            uhr::setzeheute(QDate(2026, 1, 1).addDays(tag));
            QVERIFY(schreibe(logdatei, QByteArray::number(tag)));
            std::optional<Meldung> meldung = Meldung{Schwere::fehler, "nicht gelaufen"};
            std::thread faden([&meldung, stand = gelesen(), heute = uhr::heute()] {
                meldung = sicherung::sicherungsmeldung(logdatei, stand, heute);
            });
            faden.join();
            QVERIFY2(!meldung, qPrintable(meldung->text));
            const QString heute = uhr::heute().toString(Qt::ISODate);
            QCOMPARE(inhalt("log/Sicherungen/LDK-" + heute + ".ADI"), QByteArray::number(tag));
        }
        QCOMPARE(sicherungen().size(), sicherung::behalten);
        QCOMPARE(sicherungen().front(), QString("LDK-2026-04-01.ADI=90"));
    }

    // A disk that takes no copy costs the start nothing but one hint; what
    // was begun is gone again.
    void ohne_platz_data() {
        QTest::addColumn<QString>("stoerung");
        QTest::newRow("Ordner schreibgeschützt") << "log";
        QTest::newRow("Sicherungen schreibgeschützt") << "log/Sicherungen";
        QTest::newRow("Platte voll") << "voll";
    }
    void ohne_platz() {
        QFETCH(QString, stoerung);
        QVERIFY(schreibe(logdatei, "A"));
        if (stoerung != "log") QVERIFY(QDir().mkdir("log/Sicherungen"));
        const Plattenaufrufe vorher = plattenaufrufe();
        if (stoerung == "voll") plattenaufrufe().sync = [](int) { return errno = ENOSPC, -1; };
#ifdef Q_OS_LINUX
        std::optional<Schreibschutz> schutz;
        if (stoerung != "voll") {
            schutz.emplace(stoerung);
            if (!schutz->gesetzt())
                QSKIP("Dieses Dateisystem kennt keinen Schreibschutz für Ordner");
        }
#else
        if (stoerung != "voll")
            QSKIP("Einen Ordner, in den niemand schreiben darf, gibt es hier nur unter Linux");
#endif
        const std::optional<Meldung> meldung =
            sicherung::sicherungsmeldung(logdatei, gelesen(), maerz);
#ifdef Q_OS_LINUX
        schutz.reset();
#endif
        plattenaufrufe() = vorher;
        QVERIFY(meldung);
        QCOMPARE(meldung->schwere, Schwere::warnung);
        QVERIFY2(meldung->text.contains("Sicherung von „LDK.ADI“") &&
                     meldung->text.contains("Sicherungen"),
                 qPrintable(meldung->text));
        QVERIFY2(meldung->text.startsWith("E/A-Fehler"), qPrintable(meldung->text));
        QVERIFY(meldung->systemcode != 0);
        QCOMPARE(sicherungen(), QStringList());
        QCOMPARE(inhalt(logdatei), QByteArray("A"));
        // The next start that finds room makes the copy.
        QVERIFY(!sicherung::sicherungsmeldung(logdatei, gelesen(), maerz));
        QCOMPARE(sicherungen(), QStringList{"LDK-2026-03-01.ADI=A"});
    }
};

QTEST_GUILESS_MAIN(TestSicherung)
#include "tst_sicherung.moc"
