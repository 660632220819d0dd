#include "ablage/dateinamen.h"
#include "ablage/journal.h"
#include "ablage/journalinhalt.h"
#include "ablage/ordnertest.h"
#include "adif/logproben.h"
#include "sitzung/logsitzung.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <functional>

namespace {

Felder qso(const char* call) {
    return {QString::fromLatin1(call), "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"};
}

QsoListe liste(std::initializer_list<const char*> calls) {
    QsoListe l;
    for (const char* c : calls) l.append(qso(c));
    return l;
}

QStringList calls(const QsoListe& l) {
    QStringList c;
    for (int i = 0; i < l.count(); ++i) c << l.read(i).call;
    return c;
}

// The start of a run on the log file in the folder.
std::vector<Meldung> starte(Logsitzung& sitzung) {
    QsoListe qsos;
    const Logstand stand = ladeqsos(qsos, dateinamen::logdatei());
    return sitzung.beginne({}, std::move(qsos), stand);
}

std::vector<Journaleintrag> imjournal() {
    return liesjournal(inhalt(dateinamen::journal())).eintraege;
}

using Schritt = std::function<void(Logsitzung&)>;

}  // namespace

Q_DECLARE_METATYPE(Schritt)

class TestLogsitzung : public Ordnertest {
    Q_OBJECT

    void bereite() override {
        QVERIFY(schreibe(dateinamen::logdatei(), geschrieben(liste({"A", "B"}))));
    }

  private slots:
    // Nothing is shown before it is on the disk: whoever listens finds the
    // change in the journal already, a batch whole.
    void journalzuerst_data() {
        QTest::addColumn<Schritt>("schritt");
        QTest::addColumn<int>("eintraege");
        QTest::newRow("anhängen") << Schritt([](Logsitzung& s) { s.append(qso("C")); }) << 1;
        QTest::newRow("überschreiben")
            << Schritt([](Logsitzung& s) { s.overwrite(0, qso("X")); }) << 1;
        QTest::newRow("löschen") << Schritt([](Logsitzung& s) { s.remove(1); }) << 1;
        QTest::newRow("viele") << Schritt([](Logsitzung& s) {
            s.append(std::vector<Felder>{qso("C"), qso("D"), qso("E")});
        }) << 3;
    }
    void journalzuerst() {
        QFETCH(Schritt, schritt);
        QFETCH(int, eintraege);
        Logsitzung sitzung(dateinamen::journal());
        QVERIFY(starte(sitzung).empty());
        QList<int> aufderplatte;
        connect(&sitzung, &Logbuch::veraendert, [&](const Logaenderung& a) {
            const std::vector<Journaleintrag> e = imjournal();
            aufderplatte << int(e.size());
            QVERIFY(std::find(e.begin(), e.end(), Journaleintrag{a.art, a.index, a.qso}) !=
                    e.end());
        });
        schritt(sitzung);
        QCOMPARE(aufderplatte, QList<int>(eintraege, eintraege));
    }

    // A checkpoint writes the log file and begins the journal anew: a crash
    // after it replays only what came later, onto the file as the
    // checkpoint left it.
    void sicherung() {
        {
            Logsitzung sitzung(dateinamen::journal());
            QVERIFY(starte(sitzung).empty());
            sitzung.append(qso("C"));
            QVERIFY(sitzung.sichere().empty());
            QCOMPARE(inhalt(dateinamen::logdatei()), geschrieben(liste({"A", "B", "C"})));
            QVERIFY(imjournal().empty());
            sitzung.remove(0);
        }
        Logsitzung danach(dateinamen::journal());
        const std::vector<Meldung> meldungen = starte(danach);
        QCOMPARE(calls(danach.qsos()), (QStringList{"B", "C"}));
        QCOMPARE(meldungen.size(), size_t(1));
        QCOMPARE(meldungen[0].schwere, Schwere::hinweis);
        QVERIFY2(meldungen[0].text.contains("1 Änderung "), qPrintable(meldungen[0].text));
    }

    // A checkpoint after which the journal cannot begin anew: the run goes
    // on unprotected, and that is an error, not a hint.
    void sicherungohnejournal() {
#ifdef Q_OS_WIN
        QSKIP("Unter Windows lässt sich ein offenes Journal nicht durch einen Ordner ersetzen");
#endif
        Logsitzung sitzung(dateinamen::journal());
        QVERIFY(starte(sitzung).empty());
        QVERIFY(QFile::remove(dateinamen::journal()));
        QVERIFY(QDir().mkdir(dateinamen::journal()));
        const std::vector<Meldung> meldungen = sitzung.sichere();
        QCOMPARE(meldungen.size(), size_t(1));
        QCOMPARE(meldungen[0].schwere, Schwere::fehler);
        QVERIFY2(meldungen[0].text.contains("nicht gegen einen Absturz"),
                 qPrintable(meldungen[0].text));
        QCOMPARE(meldungen[0].systemcode, EISDIR);
    }

    // The day's copy holds the log file as the start read it, once it is
    // done; a failure is a warning, told on the thread of whoever listens.
    void kopie_data() {
        QTest::addColumn<bool>("ordner");  // "Sicherungen" can be made
        QTest::newRow("gemacht") << true;
        QTest::newRow("misslungen") << false;
    }
    void kopie() {
        QFETCH(bool, ordner);
        if (!ordner) QVERIFY(schreibe("Sicherungen", "kein Ordner"));
        const QByteArray gelesen = inhalt(dateinamen::logdatei());
        Logsitzung sitzung(dateinamen::journal());
        QVERIFY(starte(sitzung).empty());
        QObject hier;
        std::vector<Meldung> gehoert;
        connect(&sitzung, &Logsitzung::meldet, &hier, [&](const Meldung& m) {
            QCOMPARE(QThread::currentThread(), hier.thread());
            gehoert.push_back(m);
        });
        sitzung.sichereheute(QDate(2026, 3, 1));
        sitzung.wartekopie();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(gehoert.size(), size_t(ordner ? 0 : 1));
        if (ordner) QCOMPARE(inhalt("Sicherungen/LDK-2026-03-01.ADI"), gelesen);
        if (!ordner) {
            QCOMPARE(gehoert[0].schwere, Schwere::warnung);
            QVERIFY2(gehoert[0].text.contains("tägliche Sicherung"), qPrintable(gehoert[0].text));
        }
        sitzung.append(qso("C"));
        QCOMPARE(sitzung.beende().verbleib, Verbleib::logdatei);
        QCOMPARE(inhalt(dateinamen::logdatei()), geschrieben(liste({"A", "B", "C"})));
    }

    // A rewrite right after the start does not wait for the copy, nor
    // replace the file under it: the copy is there with the bytes as read,
    // or it was cut off and nothing of it is left.
    void kopieundneuschreiben_data() {
        QTest::addColumn<Schritt>("schritt");
        QTest::newRow("Sicherungspunkt")
            << Schritt([](Logsitzung& s) { QVERIFY(s.sichere().empty()); });
        QTest::newRow("Ende") << Schritt(
            [](Logsitzung& s) { QCOMPARE(s.beende().verbleib, Verbleib::logdatei); });
    }
    void kopieundneuschreiben() {
        QFETCH(Schritt, schritt);
        // Big enough that the copy may still run when the rewrite comes.
        QsoListe viele;
        for (int i = 0; i < 20000; ++i) viele.append(qso("DL1ABC"));
        const QByteArray gelesen = geschrieben(viele);
        QVERIFY(schreibe(dateinamen::logdatei(), gelesen));
        Logsitzung sitzung(dateinamen::journal());
        QVERIFY(starte(sitzung).empty());
        sitzung.append(qso("C"));
        sitzung.sichereheute(QDate(2026, 3, 1));
        schritt(sitzung);
        viele.append(qso("C"));
        QCOMPARE(inhalt(dateinamen::logdatei()), geschrieben(viele));
        const QStringList kopien = QDir("Sicherungen").entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(kopien.isEmpty() || kopien == QStringList{"LDK-2026-03-01.ADI"},
                 qPrintable(kopien.join(", ")));
        if (!kopien.isEmpty()) QCOMPARE(inhalt("Sicherungen/LDK-2026-03-01.ADI"), gelesen);
    }

    // The end: the log file holds the list, and the journal is gone.
    void ende() {
        Logsitzung sitzung(dateinamen::journal());
        QVERIFY(starte(sitzung).empty());
        sitzung.append(qso("C"));
        const Logende ende = sitzung.beende();
        QVERIFY(ende.meldungen.empty());
        QCOMPARE(ende.verbleib, Verbleib::logdatei);
        QCOMPARE(inhalt(dateinamen::logdatei()), geschrieben(liste({"A", "B", "C"})));
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{dateinamen::logdatei()});
    }
};

QTEST_GUILESS_MAIN(TestLogsitzung)
#include "tst_logsitzung.moc"
