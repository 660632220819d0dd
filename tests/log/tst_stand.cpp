#include "files/adifdatei.h"
#include "log/stand.h"

#include <QTest>

using Log = QList<TQSO>;
using Zahlen = QList<int>;

namespace {

// Short band and mode lists, with the "-" of the entry form in front.
const QStringList baender{"-", "20 m", "40 m"};
const QStringList modes{"-", "CW", "SSB"};
const QStringList liste{"K01;Eins", "K02;Zwei"};
const Kreisliste kreisliste(liste);

TQSO qso(const QString& ldk, const QString& band, const QString& mode) {
    return {0, "DL1ABC", ldk, "Ort", "01.02.2023", "12:34", band, mode};
}

QsoListe alsliste(const Log& log) {
    QsoListe l;
    for (const TQSO& q : log)
        l.append({q.call, q.ldk, q.standort, q.datum, q.zeit, q.band, q.mode});
    return l;
}

// The header and every row by code, each as its cells joined by "|".
QStringList zeilenvon(const Stand& s) {
    QStringList t{standkopf(s).join(u'|')};
    for (int i : standreihe(s, false, Sortierung::nachcode))
        t.append(standzellen(s, s.zeilen[size_t(i)]).join(u'|'));
    return t;
}

Zahlen alsliste(const std::vector<int>& v) {
    return Zahlen(v.begin(), v.end());
}

}  // namespace

class TestStand : public QObject {
    Q_OBJECT
  private slots:
    void tabelle_data() {
        QTest::addColumn<QStringList>("kreise");
        QTest::addColumn<Log>("log");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("summe");
        QTest::addColumn<qint64>("eintraege");
        QTest::addColumn<Zahlen>("jeband");
        QTest::addColumn<Zahlen>("jemode");
        const QString kopf = "LDK|Name|20 m|40 m|Bänder|Band/Mode";
        QTest::newRow("ein Kreis auf zwei Bändern")
            << liste << Log{qso("K01", "20 m", "SSB"), qso("K01", "40 m", "SSB")}
            << QStringList{kopf, "K01|Eins|SSB|SSB|2|2", "K02|Zwei|||0|0"}
            << "1 von 2 Kreisen gearbeitet (50,0 %)" << qint64(2) << Zahlen{1, 1} << Zahlen{0, 1};
        QTest::newRow("ein Kreis in zwei Modes, einer doppelt")
            << liste
            << Log{qso("K01", "20 m", "SSB"), qso("K01", "20 m", "CW"), qso("K01", "20 m", "SSB")}
            << QStringList{kopf, "K01|Eins|CW SSB||1|2", "K02|Zwei|||0|0"}
            << "1 von 2 Kreisen gearbeitet (50,0 %)" << qint64(2) << Zahlen{1, 0} << Zahlen{1, 1};
        QTest::newRow("Kreis nicht in der Liste")
            << liste << Log{qso("X99", "20 m", "CW"), qso("K02", "40 m", "CW")}
            << QStringList{kopf, "K01|Eins|||0|0", "K02|Zwei||CW|1|1",
                           "X99|(nicht in der Kreisliste)|CW||1|1"}
            << "1 von 2 Kreisen gearbeitet (50,0 %)" << qint64(2) << Zahlen{0, 1} << Zahlen{1, 0};
        QTest::newRow("leeres Log")
            << liste << Log{} << QStringList{kopf, "K01|Eins|||0|0", "K02|Zwei|||0|0"}
            << "0 von 2 Kreisen gearbeitet (0,0 %)" << qint64(0) << Zahlen{0, 0} << Zahlen{0, 0};
        QTest::newRow("leere oder fehlende Liste")
            << QStringList{} << Log{qso("K01", "20 m", "CW")}
            << QStringList{kopf, "K01|(nicht in der Kreisliste)|CW||1|1"}
            << "0 von 0 Kreisen gearbeitet (0,0 %)" << qint64(1) << Zahlen{0, 0} << Zahlen{0, 0};
        // As the repeat test: k01 and "K01 " are codes of their own.
        QTest::newRow("Codes in anderer Schreibung")
            << liste << Log{qso("k01", "20 m", "CW"), qso("K01 ", "20 m", "CW")}
            << QStringList{kopf, "K01|Eins|||0|0", "K02|Zwei|||0|0",
                           "K01 |(nicht in der Kreisliste)|CW||1|1",
                           "k01|(nicht in der Kreisliste)|CW||1|1"}
            << "0 von 2 Kreisen gearbeitet (0,0 %)" << qint64(2) << Zahlen{0, 0} << Zahlen{0, 0};
        // The first line of a code counts; lines without a code are none.
        QTest::newRow("Liste mit Doppeln und Zeilen ohne Code")
            << QStringList{"K01;Eins;x;y", "K01;Doppelt", "ohne Semikolon", ";leer", "", "K02"}
            << Log{qso("K01", "40 m", "CW")} << QStringList{kopf, "K01|Eins||CW|1|1"}
            << "1 von 1 Kreisen gearbeitet (100,0 %)" << qint64(1) << Zahlen{0, 1} << Zahlen{1, 0};
        QTest::newRow("Band und Mode einer fremden Datei")
            << liste << Log{qso("K01", "4 m", "FT8"), qso("K01", "20 m", "FT8")}
            << QStringList{"LDK|Name|20 m|40 m|4 m|Bänder|Band/Mode", "K01|Eins|FT8||FT8|2|2",
                           "K02|Zwei||||0|0"}
            << "1 von 2 Kreisen gearbeitet (50,0 %)" << qint64(2) << Zahlen{1, 0, 1}
            << Zahlen{0, 0, 1};
        QTest::newRow("QSO ohne LDK")
            << liste << Log{qso("", "20 m", "CW")}
            << QStringList{kopf, "K01|Eins|||0|0", "K02|Zwei|||0|0"}
            << "0 von 2 Kreisen gearbeitet (0,0 %)" << qint64(0) << Zahlen{0, 0} << Zahlen{0, 0};
    }
    void tabelle() {
        QFETCH(QStringList, kreise);
        QFETCH(Log, log);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, summe);
        QFETCH(qint64, eintraege);
        QFETCH(Zahlen, jeband);
        QFETCH(Zahlen, jemode);
        const Stand s = rechnestand(alsliste(log), Kreisliste(kreise), baender, modes);
        QCOMPARE(zeilenvon(s), zeilen);
        QCOMPARE(summentext(s), summe);
        QCOMPARE(s.eintraege, eintraege);
        QCOMPARE(alsliste(s.kreisejeband), jeband);
        QCOMPARE(alsliste(s.kreisejemode), jemode);
        QCOMPARE(standfuss(s).mid(vorspalten, jeband.size()), [&] {
            QStringList t;
            for (int n : jeband) t.append(QString::number(n));
            return t;
        }());
    }

    // What is left outside the table is named in the totals.
    void summenNennenDasAusserhalb() {
        const Stand s = rechnestand(
            alsliste({qso("K01", "20 m", "CW"), qso("X1", "20 m", "CW"), qso("", "20 m", "CW")}),
            kreisliste, baender, modes);
        QCOMPARE(summen(s), (QStringList{"1 von 2 Kreisen gearbeitet (50,0 %)",
                                         "2 Einträge LDK/Band/Mode", "Kreise je Mode: CW 1, SSB 0",
                                         "1 Kreise im Log, die nicht in der Kreisliste stehen",
                                         "1 QSOs ohne LDK"}));
    }

    // Cut, not rounded: 100 % only when every district is worked.
    void prozent_data() {
        QTest::addColumn<int>("gearbeitet");
        QTest::addColumn<int>("kreise");
        QTest::addColumn<QString>("text");
        QTest::newRow("zwei Drittel") << 2 << 3 << "2 von 3 Kreisen gearbeitet (66,6 %)";
        QTest::newRow("einer fehlt von 2000")
            << 1999 << 2000 << "1999 von 2000 Kreisen gearbeitet (99,9 %)";
        QTest::newRow("alle") << 7 << 7 << "7 von 7 Kreisen gearbeitet (100,0 %)";
        QTest::newRow("einer von 400") << 1 << 400 << "1 von 400 Kreisen gearbeitet (0,2 %)";
    }
    void prozent() {
        QFETCH(int, gearbeitet);
        QFETCH(int, kreise);
        QFETCH(QString, text);
        QStringList zeilen;
        for (int i = 0; i < kreise; ++i) zeilen.append(QString("K%1;").arg(i));
        QsoListe log;
        for (int i = 0; i < gearbeitet; ++i)
            log.append({"DL1ABC", QString("K%1").arg(i), "", "", "", "20 m", "CW"});
        QCOMPARE(summentext(rechnestand(log, Kreisliste(zeilen), baender, modes)), text);
    }

    // A district worked only in CW is missing in SSB, and the cells keep
    // only the mode asked for.
    void nurEinMode() {
        const Stand alle =
            rechnestand(alsliste({qso("K01", "20 m", "CW"), qso("K01", "40 m", "SSB"),
                                  qso("K02", "20 m", "CW")}),
                        kreisliste, baender, modes);
        const Stand ssb = nurmode(alle, int(alle.modes.indexOf("SSB")));
        QCOMPARE(zeilenvon(ssb), (QStringList{"LDK|Name|20 m|40 m|Bänder|Band/Mode",
                                              "K01|Eins||SSB|1|1", "K02|Zwei|||0|0"}));
        QCOMPARE(summentext(ssb), "1 von 2 Kreisen gearbeitet (50,0 %)");
        QCOMPARE(alsliste(ssb.kreisejeband), (Zahlen{0, 1}));
        QCOMPARE(summentext(nurmode(alle, -1)), "2 von 2 Kreisen gearbeitet (100,0 %)");
    }

    void reihe_data() {
        QTest::addColumn<bool>("nurfehlende");
        QTest::addColumn<bool>("nachanzahl");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("nach Code, Fremde zuletzt")
            << false << false << QStringList{"A1", "B1", "C1", "D1", "X1"};
        QTest::newRow("nach Anzahl, Gleichstand nach Code")
            << false << true << QStringList{"C1", "A1", "D1", "B1", "X1"};
        QTest::newRow("nur fehlende") << true << false << QStringList{"B1"};
    }
    void reihe() {
        QFETCH(bool, nurfehlende);
        QFETCH(bool, nachanzahl);
        QFETCH(QStringList, codes);
        // In file order D1, C1, B1, A1; C1 has three pairs, A1 and D1 one.
        const Stand s = rechnestand(
            alsliste({qso("X1", "20 m", "CW"), qso("X1", "40 m", "CW"), qso("X1", "40 m", "SSB"),
                      qso("X1", "20 m", "SSB"), qso("D1", "20 m", "CW"), qso("A1", "40 m", "CW"),
                      qso("C1", "20 m", "CW"), qso("C1", "20 m", "SSB"), qso("C1", "40 m", "CW")}),
            Kreisliste({"D1;", "C1;", "B1;", "A1;"}), baender, modes);
        QStringList gezeigt;
        for (int i :
             standreihe(s, nurfehlende, nachanzahl ? Sortierung::nachanzahl : Sortierung::nachcode))
            gezeigt.append(s.zeilen[size_t(i)].code);
        QCOMPARE(gezeigt, codes);
    }

    // More modes than one word of bits holds, as a hostile file may bring.
    void vieleModes() {
        QsoListe log;
        for (int m = 0; m < 70; ++m)
            log.append({"DL1ABC", "K01", "", "", "", "20 m", QString("M%1").arg(m)});
        const Stand s = rechnestand(log, kreisliste, baender, modes);
        QCOMPARE(s.zeilen[0].paare(), 70);
        QCOMPARE(s.zeilen[0].baender, 1);
        QStringList erwartet;
        for (int m = 0; m < 70; ++m) erwartet.append(QString("M%1").arg(m));
        QCOMPARE(s.zelltext(s.zeilen[0], 0), erwartet.join(u' '));
        QCOMPARE(s.kreisejemode[size_t(s.modes.indexOf("M69"))], 1);
    }

    // A read shares one text among the QSOs of the same value; the table of
    // such a log is that of the same QSOs typed one by one.
    void gelesenWieGetippt() {
        QByteArray adif;
        Log log;
        const char* codes[] = {"K01", "K02", "K77", "K01", "K02", "K77", "K01"};
        const char* baenderadif[] = {"20m", "40m", "20m", "40m", "20m", "20m", "20m"};
        const char* modesadif[] = {"CW", "SSB", "CW", "CW", "CW", "SSB", "SSB"};
        for (int i = 0; i < 7; ++i) {
            adif += QByteArray("<CALL:6>DL1ABC <LDK:3>") + codes[i] + " <BAND:3>" + baenderadif[i] +
                    " <MODE:" + QByteArray::number(qstrlen(modesadif[i])) + ">" + modesadif[i] +
                    " <EOR>\r\n";
            log.append(qso(codes[i], QString(baenderadif[i]).insert(2, ' '), modesadif[i]));
        }
        QsoListe gelesen;
        ladeqsos(gelesen, adif);
        QCOMPARE(gelesen.count(), 7);
        QCOMPARE(zeilenvon(rechnestand(gelesen, kreisliste, baender, modes)),
                 zeilenvon(rechnestand(alsliste(log), kreisliste, baender, modes)));
    }
};

QTEST_APPLESS_MAIN(TestStand)
#include "tst_stand.moc"
