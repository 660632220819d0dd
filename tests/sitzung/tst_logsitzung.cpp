#include "ablage/dateinamen.h"
#include "ablage/journal.h"
#include "ablage/journalinhalt.h"
#include "ablage/ordnertest.h"
#include "adif/logproben.h"
#include "sitzung/logsitzung.h"

#include <QTest>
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
