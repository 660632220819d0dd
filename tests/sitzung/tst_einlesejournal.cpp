// An import of 1,000 QSOs cut off at any byte of its journal write, as a
// crash or a power cut leaves it: the next start holds none of them, the
// first k or all, never one twice, and a second import of the same file
// brings exactly the rest.

#include "ablage/dateinamen.h"
#include "ablage/ordnertest.h"
#include "adif/fremddatei.h"
#include "adif/logproben.h"
#include "sitzung/einlesevorschau.h"
#include "sitzung/einlesung.h"
#include "sitzung/logsitzung.h"

#include <QTest>

namespace {

constexpr int anzahl = 1000;

QString call(int i) {
    return QStringLiteral("DL%1").arg(i, 4, 10, QLatin1Char('0'));
}

Kreisliste ldkliste() {
    QStringList l;
    for (int i = 0; i < anzahl; ++i) l << QStringLiteral("A%1;Kreis").arg(i, 3, 10, QChar(u'0'));
    return Kreisliste(l);
}

// Another program's export, the district in DARC_DOK.
QByteArray fremd() {
    QByteArray b = "<ADIF_VER:5>3.1.4 <EOH>\n";
    for (int i = 0; i < anzahl; ++i)
        b += QStringLiteral(
                 "<call:6>%1<qso_date:8>20230201<time_on:4>1234<band:3>20m"
                 "<mode:2>CW<darc_dok:4>a%2<eor>\n")
                 .arg(call(i))
                 .arg(i, 3, 10, QChar(u'0'))
                 .toLatin1();
    return b;
}

// The start of a run on the folder's log and journal.
void starte(Logsitzung& sitzung) {
    QsoListe qsos;
    const Logstand stand = ladeqsos(qsos, dateinamen::logdatei());
    sitzung.beginne(ldkliste(), std::move(qsos), stand);
}

// The import as the window runs it, the choice left at its defaults.
int liesein(Logsitzung& sitzung) {
    const Fremddatei datei(inhalt("fremd.adi"));
    const Einlesevorschau v =
        vorschau(datei, datei.feld(u"darc_dok"), sitzung.qsos(), sitzung.ldkliste());
    const Einlesung e(sitzung, v.zunehmen(Einlesewahl()));
    return e.anzahl();
}

QStringList calls(const QsoListe& l) {
    QStringList c;
    for (int i = 0; i < l.count(); ++i) c << l.read(i).call;
    return c;
}

// The log's own QSO, then the first n of the file.
QStringList erste(int n) {
    QStringList c = {"ALT"};
    for (int i = 0; i < n; ++i) c << call(i);
    return c;
}

}  // namespace

class TestEinlesejournal : public Ordnertest {
    Q_OBJECT

    QByteArray journal_;  // the whole journal of the import
    QByteArray kopf_;     // its head alone

    void bereite() override {
        QsoListe alt;
        alt.append({"ALT", "A001", "Ort", "01.01.2023", "10:00", "40 m", "SSB"});
        QVERIFY(schreibe(dateinamen::logdatei(), geschrieben(alt)));
        QVERIFY(schreibe("fremd.adi", fremd()));
    }

  private slots:
    void initTestCase() {
        Arbeitsordner ordner;
        bereite();
        {
            Logsitzung sitzung(dateinamen::journal());
            starte(sitzung);
            kopf_ = inhalt(dateinamen::journal());
            QCOMPARE(liesein(sitzung), anzahl);
            journal_ = inhalt(dateinamen::journal());
            // No end: the run is cut off here.
        }
        QVERIFY(journal_.size() > kopf_.size() + anzahl * 40);
    }

    void abgeschnitten_data() {
        QTest::addColumn<qsizetype>("laenge");
        const qsizetype k = kopf_.size();
        const qsizetype n = journal_.size();
        QTest::newRow("nur der Kopf") << k;
        QTest::newRow("ein Byte") << k + 1;
        QTest::newRow("alles") << n;
        QTest::newRow("alles ohne das letzte Zeilenende") << n - 1;
        // A spread of places through the write, line ends and the bytes
        // around them among them.
        for (int i = 1; i < 25; ++i) {
            const qsizetype stelle = k + (n - k) * i / 25;
            const qsizetype zeilenende = journal_.indexOf('\n', stelle) + 1;
            for (const qsizetype l : {stelle, zeilenende - 1, zeilenende, zeilenende + 1})
                QTest::newRow(qPrintable(QStringLiteral("%1 Bytes").arg(l))) << l;
        }
    }
    void abgeschnitten() {
        QFETCH(qsizetype, laenge);
        QVERIFY(schreibe(dateinamen::journal(), journal_.left(laenge)));
        int k = 0;
        {
            Logsitzung sitzung(dateinamen::journal());
            starte(sitzung);
            k = sitzung.count() - 1;
            QVERIFY(k >= 0 && k <= anzahl);
            QCOMPARE(calls(sitzung.qsos()), erste(k));
            // The rest comes in with the same file, once.
            QCOMPARE(liesein(sitzung), anzahl - k);
            QCOMPARE(calls(sitzung.qsos()), erste(anzahl));
            QCOMPARE(liesein(sitzung), 0);
            sitzung.beende();
        }
        QsoListe danach;
        ladeqsos(danach, dateinamen::logdatei());
        QCOMPARE(calls(danach), erste(anzahl));
    }
};

QTEST_GUILESS_MAIN(TestEinlesejournal)
#include "tst_einlesejournal.moc"
