#include "ablage/journaldatei.h"
#include "ablage/ordnertest.h"
#include "adif/logproben.h"
#include "datei/schreibschutz.h"
#include "schritt.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QDir>
#include <QTest>
#include <csignal>
#include <functional>

namespace {

template <class Log>
void speichere(Log& qsos, const QString& call, const QString& ldk) {
    qsos.append({call, ldk, "Groß Köris", "01.02.2023", "12:34", "20 m", "SSB"});
}

QStringList texte(const std::vector<Meldung>& meldungen) {
    QStringList t;
    for (const Meldung& m : meldungen)
        t << (m.schwere == Schwere::fehler ? "Fehler: " : "Hinweis: ") + m.text;
    return t;
}

QStringList eintraege() {
    return QDir().entryList(QDir::Files, QDir::Name);
}

// One start of the program: the log file read, the journal begun, and
// every change of the log handed to it.
struct Lauf {
    Logbuch qsos;
    Logstand stand;
    Journal journal{"LDK-Journal.KWJ", "LDK.ADI"};
    std::vector<Meldung> meldungen;

    Lauf() {
        QsoListe gelesen;
        stand = QFile::exists("LDK.ADI") ? ladeqsos(gelesen, QStringLiteral("LDK.ADI"))
                                         : Logstand::keinedatei();
        meldungen = journal.beginne(gelesen, stand);
        qsos.uebernimm(std::move(gelesen),
                       [this](const std::vector<Logaenderung>& a) { journal.vermerke(a); });
    }
    QStringList calls() const {
        QStringList c;
        for (int i = 0; i < qsos.count(); ++i) c << qsos.read(i).call;
        return c;
    }
};

// A run that crashed: its changes are in its journal, and nothing else
// happened.
void abgestuerzt(const std::function<void(Logbuch&)>& aenderungen) {
    Lauf lauf;
    QVERIFY2(lauf.meldungen.empty(), qPrintable(texte(lauf.meldungen).join('\n')));
    aenderungen(lauf.qsos);
}

void dreigespeichert(Logbuch& qsos) {
    speichere(qsos, "DL1AB", "K01");
    speichere(qsos, "DK2CD", "K02");
    speichere(qsos, "DF3EF", "K03");
}

// The file may be no larger than it is now, for the life of the guard.
class Groessengrenze {
  public:
    explicit Groessengrenze(rlim_t grenze) {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit r = vorher_;
        r.rlim_cur = grenze;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~Groessengrenze() { ::setrlimit(RLIMIT_FSIZE, &vorher_); }

  private:
    rlimit vorher_{};
};

}  // namespace

class TestJournaldatei : public Ordnertest {
    Q_OBJECT

    void bereite() override { QVERIFY(schreibe("LDK.ADI", geschrieben(QsoListe()))); }

  private slots:
    // The run that crashed is back, whole, and the user is told once.
    void wiederhergestellt() {
        SCHRITT(abgestuerzt([](Logbuch& qsos) {
            dreigespeichert(qsos);
            qsos.overwrite(1, {"DK2CX", "K02", "Ort", "02.02.2023", "01:02", "40 m", "CW"});
            qsos.remove(0);
        }));
        Lauf lauf;
        QCOMPARE(lauf.calls(), (QStringList{"DK2CX", "DF3EF"}));
        QCOMPARE(lauf.qsos.read(0).band, "40 m");
        const QStringList t = texte(lauf.meldungen);
        QCOMPARE(t.size(), 1);
        QVERIFY2(t[0].startsWith("Hinweis: ") && t[0].contains("5 Änderungen"), qPrintable(t[0]));
        QVERIFY(lauf.journal.intakt());
    }

    // A run that crashes after a recovery keeps both: what it recovered and
    // what it did itself.
    void zweimalabgestuerzt() {
        SCHRITT(abgestuerzt(dreigespeichert));
        {
            Lauf zweiter;
            zweiter.qsos.remove(2);
            speichere(zweiter.qsos, "DG4GH", "K04");
        }
        Lauf dritter;
        QCOMPARE(dritter.calls(), (QStringList{"DL1AB", "DK2CD", "DG4GH"}));
        QVERIFY(texte(dritter.meldungen).first().contains("5 Änderungen"));
    }

    // Torn off in the middle of an append: the change never reached the
    // window; it is dropped without a word, and the changes after it follow
    // the good ones.
    void abgerissenerletzter() {
        SCHRITT(abgestuerzt(dreigespeichert));
        QFile j("LDK-Journal.KWJ");
        QVERIFY(j.resize(j.size() - 10));
        {
            Lauf zweiter;
            QCOMPARE(zweiter.calls(), (QStringList{"DL1AB", "DK2CD"}));
            QVERIFY(texte(zweiter.meldungen).first().contains("2 Änderungen"));
            speichere(zweiter.qsos, "DG4GH", "K04");
        }
        Lauf dritter;
        QCOMPARE(dritter.calls(), (QStringList{"DL1AB", "DK2CD", "DG4GH"}));
    }

    // The journal's end as something else than a crash left it, or a crash
    // that cut off no more than the line end: every record whose check value
    // holds is back; where more than a torn line follows, the journal as it
    // was is kept aside and the user told. The run goes on after the good
    // records.
    void letzteszeile_data() {
        QTest::addColumn<QByteArray>("dahinter");  // in place of the last line end
        QTest::addColumn<qint64>("nullbytes");     // a hole behind, read as zeros
        QTest::addColumn<bool>("beiseite");
        QTest::newRow("Zeilenende fehlt") << QByteArray() << qint64(0) << false;
        QTest::newRow("Zeilenende durch * ersetzt") << QByteArray("*") << qint64(0) << true;
        QTest::newRow("Nullbytes, mehr als eine Zeile hat")
            << QByteArray("\n") << qint64(zeilengrenze) + 1 << true;
        QTest::newRow("einige Nullbytes, wie nach einem Stromausfall")
            << QByteArray("\n") << qint64(4096) << false;
    }
    void letzteszeile() {
        QFETCH(QByteArray, dahinter);
        QFETCH(qint64, nullbytes);
        QFETCH(bool, beiseite);
        SCHRITT(abgestuerzt(dreigespeichert));
        const QByteArray bytes = inhalt("LDK-Journal.KWJ").chopped(1) + dahinter;
        QVERIFY(schreibe("LDK-Journal.KWJ", bytes));
        QFile j("LDK-Journal.KWJ");
        QVERIFY(j.resize(bytes.size() + nullbytes));
        {
            Lauf zweiter;
            QCOMPARE(zweiter.calls(), (QStringList{"DL1AB", "DK2CD", "DF3EF"}));
            const QStringList t = texte(zweiter.meldungen);
            QCOMPARE(t.size(), 1);
            QVERIFY2(t[0].contains("3 Änderungen") &&
                         t[0].startsWith(beiseite ? "Fehler: " : "Hinweis: ") &&
                         t[0].contains("LDK-Journal-beschaedigt-1.KWJ") == beiseite,
                     qPrintable(t[0]));
            if (beiseite)
                QCOMPARE(QFileInfo("LDK-Journal-beschaedigt-1.KWJ").size(),
                         bytes.size() + nullbytes);
            speichere(zweiter.qsos, "DG4GH", "K04");
        }
        Lauf dritter;
        QCOMPARE(dritter.calls(), (QStringList{"DL1AB", "DK2CD", "DF3EF", "DG4GH"}));
        QVERIFY(texte(dritter.meldungen).first().contains("4 Änderungen"));
    }

    // Under the journal's name stands no plain file, or one that cannot be
    // read: it is left as it is, the run goes on without a journal, and the
    // user hears what it is and what to do.
    void keinjournal_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("text");
        QTest::newRow("benannte Pipe") << "fifo"
                                       << "„LDK-Journal.KWJ“ ist eine benannte Pipe";
        QTest::newRow("Ordner") << "ordner"
                                << "„LDK-Journal.KWJ“ ist ein Ordner";
        QTest::newRow("Verknüpfung auf das Log")
            << "log"
            << "„LDK-Journal.KWJ“ ist eine symbolische Verknüpfung";
        QTest::newRow("Verknüpfung ins Leere")
            << "leer"
            << "„LDK-Journal.KWJ“ ist eine symbolische Verknüpfung";
        QTest::newRow("Nullgerät") << "geraet"
                                   << "„LDK-Journal.KWJ“ ist ein Gerät";
        QTest::newRow("unlesbar") << "unlesbar"
                                  << "kann nicht gelesen werden";
    }
    void keinjournal() {
        QFETCH(QString, art);
        QFETCH(QString, text);
        const QByteArray name = "LDK-Journal.KWJ";
        if (art == "fifo") QCOMPARE(::mkfifo(name, 0600), 0);
        if (art == "ordner") QVERIFY(QDir().mkdir(name));
        if (art == "log") QCOMPARE(::symlink("LDK.ADI", name), 0);
        if (art == "leer") QCOMPARE(::symlink("nirgends/LDK.ADI", name), 0);
        if (art == "geraet" && ::mknod(name, S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("Ein Gerät anlegen darf nur root");
        if (art == "unlesbar") {
            SCHRITT(abgestuerzt(dreigespeichert));
            QVERIFY(QFile::setPermissions(name, {}));
            if (QFile(name).open(QIODevice::ReadOnly))
                QSKIP("root liest jede Datei; das zeigt der Test des ganzen Programms");
        }
        const QByteArray log = inhalt("LDK.ADI");
        {
            Lauf lauf;
            const QStringList t = texte(lauf.meldungen);
            QCOMPARE(t.size(), 1);
            QVERIFY2(t[0].startsWith("Fehler: ") && t[0].contains(text) &&
                         t[0].contains("nicht gegen einen Absturz geschützt"),
                     qPrintable(t[0]));
            QVERIFY(t[0].contains(art == "unlesbar" ? "zum Lesen und Schreiben frei"
                                                    : "Bitte entfernen Sie „LDK-Journal.KWJ“"));
            QVERIFY(!lauf.journal.intakt());
            speichere(lauf.qsos, "DG4GH", "K04");
            lauf.journal.beende();
        }
        QCOMPARE(inhalt("LDK.ADI"), log);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                 2);
        QVERIFY(QFileInfo(QString::fromLatin1(name)).isSymLink() ==
                (art == "log" || art == "leer"));
    }

    // A bad record in the middle: what came before it is back, the user is
    // told, and the journal as it was is kept aside.
    void beschaedigtinmitte() {
        SCHRITT(abgestuerzt(dreigespeichert));
        QByteArray bytes = inhalt("LDK-Journal.KWJ");
        bytes.replace("DK2CD", "DK2CX");
        QVERIFY(schreibe("LDK-Journal.KWJ", bytes));
        {
            Lauf zweiter;
            QCOMPARE(zweiter.calls(), QStringList{"DL1AB"});
            const QStringList t = texte(zweiter.meldungen);
            QCOMPARE(t.size(), 1);
            QVERIFY2(t[0].startsWith("Fehler: ") && t[0].contains("1 Änderung ") &&
                         t[0].contains("Eintrag 2") &&
                         t[0].contains("LDK-Journal-beschaedigt-1.KWJ"),
                     qPrintable(t[0]));
            QCOMPARE(inhalt("LDK-Journal-beschaedigt-1.KWJ"), bytes);
        }
        // The new journal holds what was taken over, and only that.
        Lauf dritter;
        QCOMPARE(dritter.calls(), QStringList{"DL1AB"});
    }

    // The log was changed by something else since: nothing is applied
    // blindly.
    void kopfpasstnicht_data() {
        QTest::addColumn<QByteArray>("logdanach");
        QsoListe anders;
        speichere(anders, "DA0XYZ", "K09");
        QTest::newRow("anderer Inhalt") << geschrieben(anders);
        QTest::newRow("Datei entfernt") << QByteArray();
    }
    void kopfpasstnicht() {
        QFETCH(QByteArray, logdanach);
        SCHRITT(abgestuerzt(dreigespeichert));
        const QByteArray journal = inhalt("LDK-Journal.KWJ");
        if (logdanach.isEmpty())
            QVERIFY(QFile::remove("LDK.ADI"));
        else
            QVERIFY(schreibe("LDK.ADI", logdanach));
        Lauf lauf;
        QCOMPARE(lauf.qsos.count(), logdanach.isEmpty() ? 0 : 1);
        const QStringList t = texte(lauf.meldungen);
        QCOMPARE(t.size(), 1);
        const QString weg = QDir::toNativeSeparators(
            QDir::current().absoluteFilePath("LDK-Journal-passt-nicht-1.KWJ"));
        QVERIFY2(t[0].contains(weg) && t[0].contains("nichts"), qPrintable(t[0]));
        QCOMPARE(inhalt("LDK-Journal-passt-nicht-1.KWJ"), journal);
        QVERIFY(lauf.journal.intakt());
    }

    // A crash before the head was on the disk: there is nothing to take
    // over, and nothing to tell.
    void leer_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("Kopf abgerissen") << QByteArray("KWJ1 1 0 17");
    }
    void leer() {
        QFETCH(QByteArray, bytes);
        QVERIFY(schreibe("LDK-Journal.KWJ", bytes));
        {
            Lauf lauf;
            QVERIFY(lauf.meldungen.empty());
            QVERIFY(lauf.journal.intakt());
            speichere(lauf.qsos, "DL1AB", "K01");
        }
        Lauf danach;
        QCOMPARE(danach.calls(), QStringList{"DL1AB"});
        QCOMPARE(eintraege(), (QStringList{"LDK-Journal.KWJ", "LDK.ADI"}));
    }

    // In a folder that cannot be written, the journal found there is still
    // read, and the file itself still takes the changes.
    void schreibgeschuetzterordner() {
        SCHRITT(abgestuerzt(dreigespeichert));
        Schreibschutz schutz(".");
        if (!schutz.gesetzt()) QSKIP("Dieses Dateisystem kennt keinen Schreibschutz für Ordner");
        {
            Lauf lauf;
            QCOMPARE(lauf.qsos.count(), 3);
            QCOMPARE(texte(lauf.meldungen).size(), 1);
            QVERIFY(lauf.journal.intakt());
            speichere(lauf.qsos, "DG4GH", "K04");
        }
        Lauf danach;
        QCOMPARE(danach.qsos.count(), 4);
    }

    // No journal can be made: the program works on and says so, once.
    void nichtanlegbar() {
        Schreibschutz schutz(".");
        if (!schutz.gesetzt()) QSKIP("Dieses Dateisystem kennt keinen Schreibschutz für Ordner");
        Lauf lauf;
        const QStringList t = texte(lauf.meldungen);
        QCOMPARE(t.size(), 1);
        QVERIFY2(t[0].startsWith("Fehler: ") && t[0].contains("nicht gegen einen Absturz"),
                 qPrintable(t[0]));
        QVERIFY(!lauf.journal.intakt());
        int gemeldet = 0;
        lauf.journal.beiausfall([&](const Meldung&) { ++gemeldet; });
        dreigespeichert(lauf.qsos);
        QCOMPARE(lauf.qsos.count(), 3);
        QCOMPARE(gemeldet, 0);
        lauf.journal.beende();
        QCOMPARE(eintraege(), QStringList{"LDK.ADI"});
    }

    // The disk fills up during the run: the user hears of it at the first
    // change that cannot be written, and only then; the list keeps every
    // change, and the journal what was written before.
    void plattevoll() {
        QsoListe erwartet;
        std::vector<Meldung> gemeldet;
        {
            Lauf lauf;
            lauf.journal.beiausfall([&](const Meldung& m) { gemeldet.push_back(m); });
            speichere(lauf.qsos, "DL1AB", "K01");
            const Groessengrenze grenze(static_cast<rlim_t>(QFileInfo("LDK-Journal.KWJ").size()));
            speichere(lauf.qsos, "DK2CD", "K02");
            speichere(lauf.qsos, "DF3EF", "K03");
            lauf.qsos.remove(0);
            QCOMPARE(lauf.qsos.count(), 2);
            QVERIFY(!lauf.journal.intakt());
        }
        const QStringList t = texte(gemeldet);
        QCOMPARE(t.size(), 1);
        QVERIFY2(t[0].contains("zu groß") && t[0].contains("nicht gegen einen Absturz"),
                 qPrintable(t[0]));
        Lauf danach;
        QCOMPARE(danach.calls(), QStringList{"DL1AB"});
    }

    // Once the log file holds the list, the journal goes; a journal that is
    // not this run's own stays.
    void beende() {
        {
            Lauf lauf;
            speichere(lauf.qsos, "DL1AB", "K01");
            schreibeqsos(lauf.qsos.qsos(), QStringLiteral("LDK.ADI"));
            lauf.journal.beende();
            QCOMPARE(eintraege(), QStringList{"LDK.ADI"});
        }
        QVERIFY(QDir().mkdir("LDK-Journal.KWJ"));
        Lauf lauf;
        QCOMPARE(texte(lauf.meldungen).size(), 1);
        lauf.journal.beende();
        QVERIFY(QFileInfo("LDK-Journal.KWJ").isDir());
    }
};

QTEST_GUILESS_MAIN(TestJournaldatei)
#include "tst_journaldatei.moc"
