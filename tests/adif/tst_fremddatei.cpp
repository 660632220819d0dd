// Another program's file read to take its QSOs in: every field by name,
// the values in this program's forms, and the field of the district.

#include "adif/adifdatei.h"
#include "adif/fremddatei.h"
#include "adif/fremdlogs.h"
#include "adif/logproben.h"

#include <QStringEncoder>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Paare = std::vector<std::pair<const char*, QString>>;

// One record, each field with its length in UTF-16 units.
QByteArray satz(const Paare& felder) {
    // Each field is written as "<NAME:length>value " with the length from QString::size(), so it
    // counts UTF-16 units. For example {"CALL", "DL1ABC"} gives "<CALL:6>DL1ABC ", and "München"
    // gets length 7.
    QString s;
    for (const auto& [name, wert] : felder)
        s += QStringLiteral("<%1:%2>%3 ").arg(QLatin1StringView(name)).arg(wert.size()).arg(wert);
    // The record ends with "<EOR>\n" and is then turned into UTF-8. A value like "München"
    // therefore takes more bytes (8) than its stated length (7).
    return (s + QStringLiteral("<EOR>\n")).toUtf8();
}

// A QSO as another logger exports it; extra replaces or adds fields.
QByteArray qso(const Paare& extra) {
    // The default fields match the defaults the formen rows expect: "DL1ABC", "01.02.2023",
    // "12:34", "20 m" and "SSB".
    Paare felder = {{"CALL", "DL1ABC"},
                    {"QSO_DATE", "20230201"},
                    {"TIME_ON", "1234"},
                    {"BAND", "20M"},
                    {"MODE", "SSB"}};
    for (const auto& paar : extra) {
        // Names are compared with qstrcmp, which is exact and case-sensitive. So only an
        // upper-case name such as "BAND" replaces a default, and any other spelling is added as a
        // new field.
        auto da = std::find_if(felder.begin(), felder.end(),
                               [&](const auto& f) { return qstrcmp(f.first, paar.first) == 0; });
        // Unknown names are appended after the five defaults, in the order given. The field order
        // that kreisfeld expects from felder() depends on this.
        if (da == felder.end())
            felder.push_back(paar);
        else
            da->second = paar.second;
    }
    return satz(felder);
}

}  // namespace

class TestFremddatei : public QObject {
    Q_OBJECT

  private slots:
    // Band, mode, date and time of other programs in the forms of the lists.
    void formen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        // Each row is one QSO built from the defaults plus the given extra fields, followed by the
        // expected call, date, time, band and mode.
        const auto zeile = [](const char* name, const Paare& extra, const char* call,
                              const char* datum, const char* zeit, const char* band,
                              const char* mode) {
            QTest::newRow(name) << qso(extra) << call << datum << zeit << band << mode;
        };
        zeile("wie die meisten", {}, "DL1ABC", "01.02.2023", "12:34", "20 m", "SSB");
        zeile("kleine Buchstaben", {{"CALL", "dl1abc"}, {"BAND", "20m"}, {"MODE", "cw"}}, "DL1ABC",
              "01.02.2023", "12:34", "20 m", "CW");
        zeile("160M", {{"BAND", "160M"}}, "DL1ABC", "01.02.2023", "12:34", "160 m", "SSB");
        zeile("70CM", {{"BAND", "70CM"}}, "DL1ABC", "01.02.2023", "12:34", "70 cm", "SSB");
        zeile("2M", {{"BAND", "2M"}}, "DL1ABC", "01.02.2023", "12:34", "2 m", "SSB");
        // The seconds are dropped, not rounded: 123456 gives 12:34, and 000059 gives 00:00.
        zeile("Sekunden", {{"TIME_ON", "123456"}}, "DL1ABC", "01.02.2023", "12:34", "20 m", "SSB");
        zeile("Mitternacht", {{"TIME_ON", "000059"}}, "DL1ABC", "01.02.2023", "00:00", "20 m",
              "SSB");
        zeile("USB", {{"MODE", "USB"}}, "DL1ABC", "01.02.2023", "12:34", "20 m", "SSB");
        zeile("lsb", {{"MODE", "lsb"}}, "DL1ABC", "01.02.2023", "12:34", "20 m", "SSB");
        zeile("SSB mit Untermodus", {{"MODE", "SSB"}, {"SUBMODE", "LSB"}}, "DL1ABC", "01.02.2023",
              "12:34", "20 m", "SSB");
        zeile("MFSK mit FT4", {{"MODE", "MFSK"}, {"SUBMODE", "FT4"}}, "DL1ABC", "01.02.2023",
              "12:34", "20 m", "FT4");
        zeile("FT8 bleibt", {{"MODE", "FT8"}}, "DL1ABC", "01.02.2023", "12:34", "20 m", "FT8");
        // The band is taken from the frequency: 14.074 gives 20 m and 1.8 at the band edge gives
        // 160 m. 5.3515 gives an empty band. A BAND field wins over FREQ, so 40M is kept beside
        // 14.074.
        zeile("nur Frequenz", {{"BAND", ""}, {"FREQ", "14.074"}}, "DL1ABC", "01.02.2023", "12:34",
              "20 m", "SSB");
        zeile("Frequenz am Bandrand", {{"BAND", ""}, {"FREQ", "1.8"}}, "DL1ABC", "01.02.2023",
              "12:34", "160 m", "SSB");
        zeile("Frequenz außerhalb der Liste", {{"BAND", ""}, {"FREQ", "5.3515"}}, "DL1ABC",
              "01.02.2023", "12:34", "", "SSB");
        zeile("Band vor Frequenz", {{"BAND", "40M"}, {"FREQ", "14.074"}}, "DL1ABC", "01.02.2023",
              "12:34", "40 m", "SSB");
        // A date that is not eight digits comes out exactly as given.
        zeile("Datum mit Strichen", {{"QSO_DATE", "2023-02-01"}}, "DL1ABC", "2023-02-01", "12:34",
              "20 m", "SSB");
    }
    void formen() {
        QFETCH(QByteArray, datei);
        // Every row holds exactly one record, read with whatever district field the file reports
        // itself.
        const Fremddatei log(datei);
        QCOMPARE(log.saetze(), 1);
        // qso() takes the record index and the field that supplies the district.
        const Felder f = log.qso(0, log.ldkfeld());
        QTEST(f.call, "call");
        QTEST(f.datum, "datum");
        QTEST(f.zeit, "zeit");
        QTEST(f.band, "band");
        QTEST(f.mode, "mode");
    }

    // The records are found as the log reader finds them, in every shape of
    // file it reads; call, district, place and date come out as it gives
    // them.
    void wieder_leser_data() {
        // The four rows added below all have an empty path. wieder_leser tells them apart by data
        // tag and builds their bytes itself.
        fremdlogzeilen();
        QTest::newRow("UTF-16") << QString() << 2 << "DL1ABC"
                                << "DL2XYZ";
        QTest::newRow("ohne EOR, zeilenweise") << QString() << 2 << "DL1ABC"
                                               << "DL2XYZ";
        QTest::newRow("ohne EOR, Zeilen mit CR") << QString() << 2 << "DL1ABC"
                                                 << "DL2XYZ";
        QTest::newRow("eigene Form, Codepage") << QString() << 2 << "DL1ABC"
                                               << "DL2XYZ";
    }
    void wieder_leser() {
        QFETCH(QString, pfad);
        QFETCH(int, saetze);
        QByteArray bytes;
        const QByteArray zwei = qso({{"QTH", "München"}, {"LDK", "k01"}}) +
                                qso({{"CALL", "DL2XYZ"}, {"QTH", "Straße 1"}});
        // The data tag alone decides which bytes are built for the rows without a file.
        const QByteArrayView zeile(QTest::currentDataTag());
        if (zeile == "eigene Form, Codepage") {
            QsoListe eigen;
            eigen.append({"DL1ABC", "K01", "München", "01.02.2023", "12:34", "70 cm", "SSB"});
            eigen.append({"DL2XYZ", "", "Straße 1", "02.02.2023", "00:01", "20 m", "CW"});
            bytes = geschrieben(eigen);
        } else if (zeile == "UTF-16") {
            // The text is encoded as UTF-16 little-endian and then prefixed with the byte-order
            // mark FF FE.
            QStringEncoder utf16(QStringEncoder::Utf16LE);
            const QByteArray text =
                utf16.encode("<ADIF_VER:5>3.1.4 <EOH>\n" + QString::fromUtf8(zwei));
            bytes = QByteArray("\xFF\xFE") + text;
        } else if (pfad.isEmpty()) {
            // With every "<EOR>" removed, only the line breaks separate the two records. In the CR
            // variant each '\n' becomes '\r', including the one after the head line.
            bytes = "Kopf ohne Feld\n" + zwei;
            bytes.replace("<EOR>", "");
            if (zeile == "ohne EOR, Zeilen mit CR") bytes.replace('\n', '\r');
        } else {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            bytes = f.readAll();
            // A negative expected count in the data means the number of end tags found in the
            // bytes.
            saetze = saetze < 0 ? endtags(bytes) : saetze;
        }
        QsoListe leser;
        // The log reader is the reference: Fremddatei must find the same number of records and the
        // same call, district, place and date in each.
        ladeqsos(leser, bytes);
        const Fremddatei log(bytes);
        QCOMPARE(log.saetze(), leser.count());
        QCOMPARE(log.saetze(), saetze);
        for (int i = 0; i < log.saetze(); ++i) {
            const Felder f = log.qso(i, log.ldkfeld());
            const TQSO q = leser.read(i);
            QCOMPARE(f.call, q.call);
            QCOMPARE(f.ldk, q.ldk);
            QCOMPARE(f.standort, q.standort);
            QCOMPARE(f.datum, q.datum);
        }
        QFETCH(QString, erster);
        QFETCH(QString, letzter);
        // The first and last calls are checked only for rows that name them. No district field is
        // used for this.
        if (!erster.isEmpty()) {
            QCOMPARE(log.qso(0, Fremddatei::keines).call, erster);
            QCOMPARE(log.qso(log.saetze() - 1, Fremddatei::keines).call, letzter);
        }
    }

    // The district from LDK where the file has it; else from the field the
    // user chooses, shown with a few of its values.
    void kreisfeld() {
        // Free text comes before ADIF_VER, and the head ends with EOH.
        const QByteArray kopf = "Export\n<ADIF_VER:5>3.1.4 <PROGRAMID:4>Test <EOH>\n";
        // Five QSOs, none with an LDK field. Their DARC_DOK values differ in case and spacing, and
        // two of them, " a01 " and "A01", are the same code.
        const QByteArray ohneldk =
            kopf + qso({{"DARC_DOK", " a01 "}, {"COMMENT", "tnx"}}) +
            qso({{"DARC_DOK", "B02"}, {"CNTY", "Hessen"}}) + qso({{"DARC_DOK", "A01"}}) +
            qso({{"DARC_DOK", "c03"}, {"COMMENT", "  "}}) + qso({{"DARC_DOK", "D04"}});
        const Fremddatei log(ohneldk);
        QCOMPARE(log.ldkfeld(), Fremddatei::keines);
        QStringList namen;
        for (const Fremdfeld& f : log.felder()) namen << f.name;
        QCOMPARE(namen, (QStringList{"CALL", "QSO_DATE", "TIME_ON", "BAND", "MODE", "DARC_DOK",
                                     "COMMENT", "CNTY"}));
        const std::vector<Fremdfeld> felder = log.felder();
        // The examples are trimmed and upper-cased, with duplicates merged. Here only three
        // appear, so D04 is left out. A COMMENT of only blanks adds no example, and "tnx" shows as
        // "TNX".
        QCOMPARE(felder[5].beispiele, (QStringList{"A01", "B02", "C03"}));
        QCOMPARE(felder[6].beispiele, QStringList{"TNX"});
        QCOMPARE(felder[0].beispiele, QStringList{"DL1ABC"});

        // Field names are found regardless of case, as "Darc_Dok" and "cnty" show.
        const int dok = log.feld(u"Darc_Dok");
        QCOMPARE(log.qso(0, dok).ldk, QString("A01"));
        QCOMPARE(log.qso(3, dok).ldk, QString("C03"));
        QCOMPARE(log.qso(1, log.feld(u"cnty")).ldk, QString("HESSEN"));
        // Record 0 has no CNTY field, so its district is empty.
        QCOMPARE(log.qso(0, log.feld(u"cnty")).ldk, QString());
        QCOMPARE(log.qso(0, Fremddatei::keines).ldk, QString());

        // The field whose values are codes of the list is the one to propose.
        QCOMPARE(log.vermutetesldkfeld(Kreisliste(QStringList{"A01;x", "B02;x", "C03;x", "D04;x"})),
                 dok);
        // If no value of any field is in the list, no field is proposed.
        QCOMPARE(log.vermutetesldkfeld(Kreisliste(QStringList{"X;y"})), Fremddatei::keines);
        // Two of five values in the list are not enough.
        QCOMPARE(log.vermutetesldkfeld(Kreisliste(QStringList{"A01;x"})), Fremddatei::keines);
        // Where two fields qualify, the one with more known codes.
        QCOMPARE(log.vermutetesldkfeld(Kreisliste(QStringList{"HESSEN;Land", "A01;x", "B02;x"})),
                 dok);
        // CNTY occurs in only one record, and that one value, upper-cased, is in the list. That is
        // enough to propose it.
        QCOMPARE(log.vermutetesldkfeld(Kreisliste(QStringList{"HESSEN;Land"})), log.feld(u"cnty"));
        // An empty list never proposes a field.
        QCOMPARE(log.vermutetesldkfeld(Kreisliste(QStringList{})), Fremddatei::keines);

        // The lower-case name "ldk" is still recognised as the district field. Its value "k07 "
        // comes out trimmed and upper-cased. Record 0 has no LDK field, so it gets no district
        // even though it has a DARC_DOK.
        const Fremddatei mitldk(kopf + qso({{"DARC_DOK", "A01"}}) + qso({{"ldk", "k07 "}}));
        QVERIFY(mitldk.ldkfeld() != Fremddatei::keines);
        QCOMPARE(mitldk.qso(0, mitldk.ldkfeld()).ldk, QString());
        QCOMPARE(mitldk.qso(1, mitldk.ldkfeld()).ldk, QString("K07"));
    }
};

// The test runs without a GUI, so the slots need no display.
QTEST_GUILESS_MAIN(TestFremddatei)
#include "tst_fremddatei.moc"
