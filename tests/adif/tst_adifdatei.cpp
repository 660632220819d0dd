/*
 * Tests how the log file is written and read. Helper liste turns lines of seven '|'-separated
 * fields into a QsoListe, and gelesen reads bytes back into the same line form, so a write
 * followed by a read compares line against line. The slots cover several things: the exact bytes
 * of one record, a whole log matching its records written one by one, the reader's handling of
 * other programs' shapes, and the eigeneform flag of the returned Logstand. Two fake devices,
 * VolleSenke and BrechendeQuelle, make writing and reading fail at a chosen byte, so the tests can
 * check the EAFehler system codes and what was kept. Several slots make a temporary folder the
 * working directory before they touch "LDK.ADI".
 */
#include "adif/adifdatei.h"
#include "adif/fremdlogs.h"
#include "adif/logproben.h"
#include "datei/dateigrenze.h"
#include "log/alszeile.h"
#include "log/fehler.h"
#include "text/auswahllisten.h"
#include "text/codepage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

namespace {

// Each line needs at least six '|' because f[6] is indexed without a check. For example, "||||||"
// gives seven empty fields in the order call, LDK, location, date, time, band, mode.
QsoListe liste(const QStringList& zeilen) {
    QsoListe qsos;
    for (const QString& z : zeilen) {
        const QStringList f = z.split(u'|');
        qsos.append({f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
    }
    return qsos;
}

// The Logstand that ladeqsos returns is dropped here. alszeilen gives the same '|' form that liste
// takes, so round trips compare plain string lists.
QStringList gelesen(const QByteArray& bytes) {
    QsoListe qsos;
    ladeqsos(qsos, bytes);
    return alszeilen(qsos);
}

// Takes what it is given until its room is spent, then fails as a full
// disk does.
class VolleSenke : public QIODevice {
  public:
    // The device opens itself write-only, so the writer can use it straight away; platz is the
    // number of bytes it will take in total.
    explicit VolleSenke(qint64 platz) : platz_(platz) { open(QIODevice::WriteOnly); }
    // Holds every byte accepted so far; schreibfehler checks that its size never passes platz.
    QByteArray angenommen;

  protected:
    // The sink is write-only, so every read fails.
    qint64 readData(char*, qint64) override { return -1; }
    // A chunk that would go past platz is refused whole and nothing of it is kept. For example,
    // with platz 0 the first write of any n > 0 fails and angenommen stays empty.
    qint64 writeData(const char* daten, qint64 n) override {
        if (angenommen.size() + n > platz_) {
            // errno is set before the -1, so the writer's EAFehler can carry ENOSPC as its system
            // code.
            errno = ENOSPC;
            return -1;
        }
        angenommen.append(daten, n);
        return n;
    }

  private:
    // The total room in bytes, fixed at construction.
    qint64 platz_;
};

// Gives the bytes up to a point, then fails as a broken disk does.
class BrechendeQuelle : public QIODevice {
  public:
    // bruch is the byte offset at which reading breaks; the device opens itself read-only.
    BrechendeQuelle(QByteArray inhalt, qint64 bruch) : inhalt_(std::move(inhalt)), bruch_(bruch) {
        open(QIODevice::ReadOnly);
    }
    // Reporting the device as sequential makes the reader treat it as a stream like a pipe, not as
    // a file it can seek in.
    bool isSequential() const override { return true; }

  protected:
    // Each read is cut at bruch, and the next read after that fails. For example, with bruch 10
    // and n 4096 the first call returns 10 bytes and the second returns -1 with ENODEV; with bruch
    // 0 the very first call fails.
    qint64 readData(char* daten, qint64 n) override {
        if (stelle_ >= bruch_) {
            errno = ENODEV;
            return -1;
        }
        // The smaller of the request and the bytes left before the break; stelle_ never passes
        // bruch_, so k is never negative.
        const qint64 k = qMin(n, bruch_ - stelle_);
        std::memcpy(daten, inhalt_.constData() + stelle_, static_cast<size_t>(k));
        stelle_ += k;
        return k;
    }
    // The source is read-only, so every write fails.
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray inhalt_;
    qint64 bruch_;
    // Counts the bytes handed out so far.
    qint64 stelle_ = 0;
};

// Two records exactly as the writer puts them.
const QByteArray eigenezeile =
    "<CALL:6>DL1ABC <LDK:3>K01 <QTH:11>Bad Homburg <QSO_DATE:8>20230201 "
    "<TIME_ON:4>1234 <BAND:3>20m <MODE:3>SSB <EOR>\r\n";
// A second own-form record whose lengths, band and mode differ from eigenezeile; its location has
// parentheses in it.
const QByteArray eigenezeile2 =
    "<CALL:5>DK9XY <LDK:3>U23 <QTH:13>Halle (Saale) <QSO_DATE:8>20041231 "
    "<TIME_ON:4>0000 <BAND:4>70cm <MODE:4>RTTY <EOR>\r\n";

// Short foreign records ending in LF alone, all three of equal length; lesefehler breaks reading
// inside them, and dateistand rewrites the file with one of them.
const char* const satz1 = "<CALL:6>DL1ABC <QSO_DATE:8>20230201 <EOR>\n";
const char* const satz2 = "<CALL:6>DL2XYZ <QSO_DATE:8>20230202 <EOR>\n";
const char* const satz3 = "<CALL:6>DL3QRP <QSO_DATE:8>20230203 <EOR>\n";

}  // namespace

class TestAdifDatei : public QObject {
    Q_OBJECT
  private slots:
    // Builds one row per band and per mode from the selection lists, then rows for values the
    // writer must carry through: umlauts, the euro sign, '<' and a whole tag inside the location,
    // a date and a time left as typed, a band with blanks, empty fields and a long location.
    void rundreise_data() {
        QTest::addColumn<QString>("qso");
        for (const QString& b : baender())
            QTest::newRow(qPrintable("Band " + b))
                << "DL1ABC|K01|Bad Homburg|01.02.2023|12:34|" + b + "|SSB";
        for (const QString& m : modes())
            QTest::newRow(qPrintable("Mode " + m)) << "DK9XY|U23|Ort|31.12.2004|00:00|2 m|" + m;
        QTest::newRow("Umlaute") << "DL1ÄBC|Ö12|Bad Homburg Vor Der Höhe|01.02.2023|12:34|20 m|SSB";
        QTest::newRow("Euro") << "DL1ABC|K01|€-Stadt|01.02.2023|12:34|20 m|SSB";
        QTest::newRow("< im Standort") << "DL1ABC|K01|Ort <Mitte>|01.02.2023|12:34|20 m|SSB";
        QTest::newRow("Tag im Standort") << "DL1ABC|K01|Vor <EOR> Nach|01.02.2023|12:34|20 m|SSB";
        QTest::newRow("Klammern gemischt") << "DL1ABC|K01|Halle (Saale)|01.02.2023|12:34|20 m|SSB";
        QTest::newRow("Datum anders getippt") << "DL1ABC|K01|Ort|1.2.202023|12:34|20 m|SSB";
        QTest::newRow("Zeit mit Sekunden") << "DL1ABC|K01|Ort|01.02.2023|123456|20 m|SSB";
        QTest::newRow("Band mit vielen Blanks") << "DL1ABC|K01|Ort|01.02.2023|12:34|a b c d|SSB";
        QTest::newRow("leere Felder") << "||||||";
        // The location is 301 characters long. Its capital first letter keeps it in the shape the
        // reader gives back, because lesen shows that a location all in small letters comes back
        // with a capital initial.
        QTest::newRow("langer Standort")
            << "DL1ABC|K01|" + QString(300, u'x').prepend(u'X') + "|01.02.2023|12:34|20 m|SSB";
    }
    // Writes a single QSO, reads it back and expects exactly the same line.
    void rundreise() {
        QFETCH(QString, qso);
        QCOMPARE(gelesen(geschrieben(liste({qso}))), QStringList{qso});
    }

    // Builds one QSO for each pair of band and mode, numbered by the running count. For example,
    // at count 12 the call is "DL12A", the LDK is "K5" (12 % 7) and the date is "04.02.2023" (1 +
    // 12 % 9 behind the "0").
    void rundreiseganzerlog() {
        QStringList zeilen;
        for (const QString& b : baender())
            for (const QString& m : modes())
                zeilen << "DL" + QString::number(zeilen.size()) + "A|K" +
                              QString::number(zeilen.size() % 7) + "|Groß Köris|0" +
                              QString::number(1 + zeilen.size() % 9) + ".02.2023|12:34|" + b + "|" +
                              m;
        const QByteArray bytes = geschrieben(liste(zeilen));
        // The writer ends each record with CR LF exactly once, and no value adds another, so the
        // CR LF count equals the number of QSOs.
        QCOMPARE(bytes.count("\r\n"), zeilen.size());
        QCOMPARE(gelesen(bytes), zeilen);
    }

    // Gives the writer's exact bytes for one record: upper-case tags, lengths in code-page bytes,
    // one blank after each value, the date as digits in year, month, day order, the time without a
    // colon, the band without its blank, and "<EOR>" with CR LF.
    void zeile_data() {
        QTest::addColumn<QString>("qso");
        QTest::addColumn<QByteArray>("zeile");
        QTest::newRow("Beispiel")
            << "DL1ABC|K01|Bad Homburg|01.02.2023|12:34|20 m|SSB"
            << QByteArray(
                   "<CALL:6>DL1ABC <LDK:3>K01 <QTH:11>Bad Homburg <QSO_DATE:8>20230201 "
                   "<TIME_ON:4>1234 <BAND:3>20m <MODE:3>SSB <EOR>\r\n");
        // The umlaut and the euro sign each become one byte and count one in the length, so "Höhe
        // €" has length 6.
        QTest::newRow("Umlaut, Euro und 160 m")
            << "DL1ABC|K01|Höhe €|01.02.2023|12:34|160 m|CW"
            << QByteArray(
                   "<CALL:6>DL1ABC <LDK:3>K01 <QTH:6>H\xF6he \x80 <QSO_DATE:8>20230201 "
                   "<TIME_ON:4>1234 <BAND:4>160m <MODE:2>CW <EOR>\r\n");
        // A 'u' followed by a combining diaeresis is joined into one character before encoding,
        // which gives length 5 for the five letters.
        QTest::newRow("zerlegtes Umlaut wird ein Byte")
            << QString("DL1ABC|K01|Mu\u0308hle|01.02.2023|12:34|70 cm|FM")
            << QByteArray(
                   "<CALL:6>DL1ABC <LDK:3>K01 <QTH:5>M\xFChle <QSO_DATE:8>20230201 "
                   "<TIME_ON:4>1234 <BAND:4>70cm <MODE:2>FM <EOR>\r\n");
        // Every field is written even when empty, each as a length 0 and a blank.
        QTest::newRow("leere Felder")
            << "||||||"
            << QByteArray(
                   "<CALL:0> <LDK:0> <QTH:0> <QSO_DATE:0> <TIME_ON:0> <BAND:0> "
                   "<MODE:0> <EOR>\r\n");
        // A date or time not in the usual form is written as typed, with its length, for example
        // 10 for "1.2.202023".
        QTest::newRow("Datum und Zeit in anderer Form bleiben")
            << "DL1ABC|K01|Ort|1.2.202023|123456|6 m|SSB"
            << QByteArray(
                   "<CALL:6>DL1ABC <LDK:3>K01 <QTH:3>Ort <QSO_DATE:10>1.2.202023 "
                   "<TIME_ON:6>123456 <BAND:2>6m <MODE:3>SSB <EOR>\r\n");
        // The CR and the LF each become a blank, which is why the length is 8.
        QTest::newRow("Zeilenumbruch im Wert wird Blank")
            << "DL1ABC|K01|Ort\r\nNeu|01.02.2023|12:34|2 m|SSB"
            << QByteArray(
                   "<CALL:6>DL1ABC <LDK:3>K01 <QTH:8>Ort  Neu <QSO_DATE:8>20230201 "
                   "<TIME_ON:4>1234 <BAND:2>2m <MODE:3>SSB <EOR>\r\n");
        // A band no rule knows keeps its blanks and its typed form.
        QTest::newRow("Band ohne Regel bleibt")
            << "DL1ABC|K01|Ort|01.02.2023|12:34|a b c d|SSB"
            << QByteArray(
                   "<CALL:6>DL1ABC <LDK:3>K01 <QTH:3>Ort <QSO_DATE:8>20230201 "
                   "<TIME_ON:4>1234 <BAND:7>a b c d <MODE:3>SSB <EOR>\r\n");
    }
    // Compares the whole byte output for one QSO against the expected record.
    void zeile() {
        QFETCH(QString, qso);
        QFETCH(QByteArray, zeile);
        QCOMPARE(geschrieben(liste({qso})), zeile);
    }

    // Values beyond ASCII, shared by many QSOs or each its own, prefixes of
    // each other: the whole log is written as its QSOs one by one are.
    void umlauteganzwieeinzeln() {
        const QString geteilt = QStringLiteral("Übersee");
        const QString lang = QStringLiteral("Überlingen am Bodensee");
        QsoListe qsos;
        QByteArray einzeln;
        for (int i = 0; i < 3000; ++i) {
            // Cycles the location by i % 3: the shared word, a prefix of lang between 1 and 20
            // characters long, or lang whole. Every seventh QSO gets its own value instead. For
            // example, i = 4 gives "Überl", and i = 7 gives "Öhringen 7".
            QString ort = i % 3 == 0 ? geteilt : i % 3 == 1 ? lang.left(i % 20 + 1) : lang;
            if (i % 7 == 0) ort = QStringLiteral("Öhringen %1").arg(i);
            // Every eleventh call sign carries an umlaut and its own number, so call values beyond
            // ASCII are both unique and repeated.
            const QString call =
                i % 11 == 0 ? QStringLiteral("DL%1Ä").arg(i) : QStringLiteral("DL1ABC");
            qsos.append({call, "K01", ort, "01.02.2023", "12:34", "20 m", "SSB"});
            QsoListe eins;
            eins.append({call, "K01", ort, "01.02.2023", "12:34", "20 m", "SSB"});
            einzeln += geschrieben(eins);
        }
        QCOMPARE(geschrieben(qsos), einzeln);
    }

    // More different values than the writer keeps made, so that they take
    // each other's places and come back; values too long to be kept; each
    // field's values numbered apart. Written whole as one by one.
    void vielewerteganzwieeinzeln() {
        QsoListe qsos;
        QByteArray einzeln;
        for (int i = 0; i < 12000; ++i) {
            // Spreads the values over many different keys. For example, i = 1 gives k = 7919,
            // which leads to location "Ort 7919" (7919 % 13 = 2 and 7919 % 17 = 14), LDK "K319",
            // date "24.02.2023", time "12:59" and, since i is odd, band "20 m".
            const int k = (i * 7919) % 9001;
            // Keys divisible by 13 get an umlaut, those divisible by 17 but not 13 get a value of
            // more than 60 characters, and all others get a short plain value.
            const QString ort = k % 13 == 0   ? QStringLiteral("Öhringen %1").arg(k)
                                : k % 17 == 0 ? QString(60, u'x') + QString::number(k)
                                              : QStringLiteral("Ort %1").arg(k);
            const Felder f{QStringLiteral("DL%1A").arg(i % 500),
                           QStringLiteral("K%1").arg(k % 400, 2, 10, QChar(u'0')),
                           ort,
                           QStringLiteral("%1.02.2023").arg(1 + k % 28, 2, 10, QChar(u'0')),
                           QStringLiteral("12:%1").arg(k % 60, 2, 10, QChar(u'0')),
                           i % 2 ? QStringLiteral("20 m") : QStringLiteral("Ort %1").arg(k),
                           QStringLiteral("SSB")};
            qsos.append(f);
            QsoListe eins;
            eins.append(f);
            einzeln += geschrieben(eins);
        }
        // The whole list must give exactly the bytes of the 12000 single-QSO writes joined
        // together.
        QCOMPARE(geschrieben(qsos), einzeln);
    }

    // Works in a temporary folder made the working directory. Writing an empty list replaces the
    // old content with nothing, not even a header, so the size is 0.
    void leererlogleeredatei() {
        QTemporaryDir ordner;
        QVERIFY(QDir::setCurrent(ordner.path()));
        QVERIFY(schreibe("LDK.ADI", "alter Inhalt\r\n"));
        schreibeqsos(QsoListe(), QStringLiteral("LDK.ADI"));
        QCOMPARE(QFileInfo("LDK.ADI").size(), 0);
    }

    // Each row gives the input bytes and the expected lines; abc stands for a record holding only
    // the call DL1ABC.
    void lesen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("qsos");
        const QString abc = "DL1ABC||||||";
        // Free text and fields before "<EOH>" form a header and give no record.
        QTest::newRow("Kopf bis <EOH>")
            << QByteArray(
                   "ADIF Export\n<adif_ver:5>3.1.1\n<programid:6>WSJT-X\n<EOH>\n"
                   "<call:6>DL1ABC <eor>\n")
            << QStringList{abc};
        // "<eoh>" in small letters also ends the header, and the CALL field inside the header is
        // not read as a QSO.
        QTest::newRow("Kopf bis <eoh> klein, Felder auf derselben Zeile")
            << QByteArray(
                   "<ADIF_VER:5>3.1.4 <PROGRAMID:3>WRL <CALL:4>KOPF <eoh>\n"
                   "<CALL:6>DL1ABC <EOR>\n")
            << QStringList{abc};
        // A record may run over several lines. On reading, the date becomes "01.02.2023", the time
        // "12:34" and the band "20 m".
        QTest::newRow("Satz über mehrere Zeilen")
            << QByteArray(
                   "<CALL:6>DL1ABC\r\n<QSO_DATE:8>20230201\r\n<TIME_ON:4>1234\r\n"
                   "<BAND:3>20m\r\n<MODE:3>SSB\r\n<EOR>\r\n")
            << QStringList{"DL1ABC|||01.02.2023|12:34|20 m|SSB"};
        QTest::newRow("zwei Sätze auf einer Zeile")
            << QByteArray("<call:6>DL1ABC <eor><call:6>DL2XYZ <eor>\n")
            << QStringList{abc, "DL2XYZ||||||"};
        // With no "<EOR>" anywhere, each line is a record. Here five lines give three records: the
        // line without tags gives none, and the lines from "<EOH>" on add one record that has none
        // of our fields.
        QTest::newRow("ohne <EOR> Zeile für Zeile")
            << QByteArray(
                   "<CALL:6>DL1ABC <BAND:3>20m\nohne Tag\n<CALL:6>DL2XYZ <BAND:3>40m\n"
                   "<EOH>\n<ADIF_VER:5>3.1.1\n")
            << QStringList{"DL1ABC|||||20 m|", "DL2XYZ|||||40 m|", "||||||"};
        // Lines without "<EOR>" may end in CR alone, CR LF or nothing at all; the empty line
        // between two CRs gives no record.
        QTest::newRow("ohne <EOR>, Zeilen mit CR allein oder CR LF")
            << QByteArray(
                   "<CALL:6>DL1ABC <BAND:3>20m\r<CALL:6>DL2XYZ\r\r<CALL:6>DL3QRP\r\n"
                   "<CALL:6>DL4ABC")
            << QStringList{"DL1ABC|||||20 m|", "DL2XYZ||||||", "DL3QRP||||||", "DL4ABC||||||"};
        // Field names are matched whole, so QSO_DATE_OFF is never taken for QSO_DATE even when it
        // comes first.
        QTest::newRow("QSO_DATE_OFF vor QSO_DATE")
            << QByteArray("<QSO_DATE_OFF:8>20230202 <QSO_DATE:8>20230201 <EOR>")
            << QStringList{"|||01.02.2023|||"};
        // Longer names such as CALL_X and LDKS are skipped. A tag with no length, like "<LDK>",
        // reads up to the next '<' with its blanks trimmed.
        QTest::newRow("längerer Name an der Stelle unseres")
            << QByteArray(
                   "<CALL_X:6>DL9XYZ <CALL:6>DL1ABC <LDKS:3>K99 <LDK:3>K01 <EOR>\r\n"
                   "<CALL:6>DL2XYZ <LDK:3>K02 <EOR>\r\n<CALL:6>DL3XYZ <LDK>K03 <EOR>")
            << QStringList{"DL1ABC|K01|||||", "DL2XYZ|K02|||||", "DL3XYZ|K03|||||"};
        QTest::newRow("BAND_RX und TIME_OFF vorher")
            << QByteArray("<BAND_RX:3>40m <TIME_OFF:4>2359 <BAND:3>20m <TIME_ON:4>1234 <EOR>")
            << QStringList{"||||12:34|20 m|"};
        // A six-digit time is kept as typed, while four digits get a colon.
        QTest::newRow("sechsstellige TIME_ON")
            << QByteArray("<TIME_ON:6>123456 <EOR>") << QStringList{"||||123456||"};
        // When the length does not fit, the value is read up to the next tag instead, so CALL:3
        // still gives the whole DL1ABC.
        QTest::newRow("Länge passt nicht") << QByteArray("<CALL:3>DL1ABC <QTH:5>Bad Homburg <EOR>")
                                           << QStringList{"DL1ABC||Bad Homburg||||"};
        // A type letter after the length is accepted, and a value may run right into the next tag.
        QTest::newRow("Länge mit Datentyp")
            << QByteArray("<QSO_DATE:8:D>20230201<TIME_ON:4:T>1234<EOR>")
            << QStringList{"|||01.02.2023|12:34||"};
        // A length of twenty digits is treated as one that does not fit; the value is read up to
        // the next '<'.
        QTest::newRow("Länge von zwanzig Stellen")
            << QByteArray("<CALL:99999999999999999999>DL1ABC <EOR>") << QStringList{abc};
        QTest::newRow("< im Wert mit passender Länge")
            << QByteArray("<QTH:11>Ort <Mitte> <EOR>") << QStringList{"||Ort <Mitte>||||"};
        // A length of 15 that fits takes the inner "<CALL:6>" as part of the location, so the
        // record's call comes from the second CALL field.
        QTest::newRow("Tag im Wert mit passender Länge wird nicht gelesen")
            << QByteArray("<QTH:15><CALL:6>Falsch <CALL:6>DL1ABC <EOR>")
            << QStringList{"DL1ABC||<CALL:6>Falsch||||"};
        // Lengths that end in a long run of blanks: the run is walked once,
        // and every length that ends in it is judged by what ends the run.
        const QByteArray lauf(100, ' ');
        const QString wertlauf = "Z" + QString(100, u' ') + "X";
        // A length that ends inside blanks fits only when those blanks run up to a '<'. Here the
        // run is followed by 'x', so CALL:20 does not fit and the value is read up to "<EOR>",
        // with the call sign put in capitals.
        QTest::newRow("Länge endet in langer Leerstrecke vor Text")
            << "<CALL:20>Z" + lauf + "x<EOR>" << QStringList{wertlauf + "||||||"};
        // CALL:70 ends in the same run and does not fit either, so CALL reads up to the next '<'
        // right after it and stays empty. LDK:50 then gets the text.
        QTest::newRow("zweite Länge endet früher in derselben Strecke")
            << "<CALL:70><LDK:50>Z" + lauf + "x<EOR>" << QStringList{"|" + wertlauf + "|||||"};
        QTest::newRow("zweite Länge endet später in derselben Strecke")
            << "<CALL:30><LDK:110>Z" + QByteArray(200, ' ') + "x<EOR>"
            << QStringList{"|Z" + QString(200, u' ') + "X|||||"};
        // This run is followed by '<', so CALL:30 fits. Its value, "<LDK:80>Z" with the blanks
        // trimmed, swallows the LDK tag.
        QTest::newRow("Strecke endet vor <")
            << "<CALL:30><LDK:80>Z" + lauf + "<EOR>" << QStringList{"<LDK:80>Z||||||"};
        // Of two fields with the same name, only the first is taken.
        QTest::newRow("erstes Feld gleichen Namens zählt")
            << QByteArray("<CALL:6>DL1ABC <CALL:6>DL2XYZ <EOR>") << QStringList{abc};
        // Fields that are missing stay empty, and the mode is put in capitals.
        QTest::newRow("fehlendes Feld")
            << QByteArray("<CALL:6>DL1ABC <MODE:2>cw <EOR>") << QStringList{"DL1ABC||||||CW"};
        // Tag names are matched in any case. The band "20M" becomes "20 m", and the call and the
        // LDK are put in capitals.
        QTest::newRow("Band und Tags in Großbuchstaben")
            << QByteArray("<Call:6>dl1abc <Band:3>20M <Ldk:3>k01 <EoR>")
            << QStringList{"DL1ABC|K01||||20 m|"};
        // A location all in capitals gets capital initials and small letters after them, also
        // after a hyphen; a non-UTF-8 byte is read in the code page.
        QTest::newRow("Standort in Großbuchstaben")
            << QByteArray(
                   "<QTH:7>M\xDCNCHEN <EOR><QTH:10>\xDC"
                   "BERLINGEN <EOR>"
                   "<QTH:22>GARMISCH-PARTENKIRCHEN <EOR>")
            << QStringList{"||München||||", "||Überlingen||||", "||Garmisch-Partenkirchen||||"};
        // A location in mixed case keeps its spelling, while one all in small letters gets capital
        // initials.
        QTest::newRow("Standort gemischt behält seine Schreibung")
            << QByteArray("<QTH:13>Halle (Saale) <EOR><QTH:11>bad homburg <EOR>")
            << QStringList{"||Halle (Saale)||||", "||Bad Homburg||||"};
        QTest::newRow("Standort von 300 Zeichen")
            << QByteArray("<QTH:300>" + QByteArray(300, 'a') + " <EOR>")
            << QStringList{"||A" + QString(299, u'a') + "||||"};
        // The first location's length counts characters and the second's counts bytes; both are
        // read. NAME is not one of our fields and is ignored.
        QTest::newRow("UTF-8, Längen in Zeichen und in Bytes")
            << QByteArray(
                   "<QTH:6>L\xC3\xBC"
                   "beck <NAME:15>J\xC3\xBCrgen <EOR>"
                   "<QTH:10>H\xC3\xB6"
                   "chstadt <EOR>")
            << QStringList{"||Lübeck||||", "||Höchstadt||||"};
        // The UTF-8 byte-order mark before the first tag is skipped.
        QTest::newRow("UTF-8 mit Bytemarke")
            << QByteArray("\xEF\xBB\xBF<CALL:6>DL1ABC <EOR>") << QStringList{abc};
        // A byte that is not valid UTF-8 makes the text read in the code page.
        QTest::newRow("Codepage mit Umlaut") << QByteArray(
                                                    "<QTH:6>L\xFC"
                                                    "beck <EOR>")
                                             << QStringList{"||Lübeck||||"};
        // The CR and the LF inside a value each become a blank.
        QTest::newRow("Zeilenumbruch im Wert wird Blank")
            << QByteArray("<QTH:8>Ort\r\nNeu <EOR>") << QStringList{"||Ort  Neu||||"};
        // Text after the last "<EOR>" that holds none of our fields gives no record.
        QTest::newRow("Text nach letztem <EOR> ohne unsere Felder")
            << QByteArray("<CALL:6>DL1ABC <EOR>\r\n<APP_LoTW_EOF>\r\n") << QStringList{abc};
        // Text after the last "<EOR>" that holds one of our fields gives a record of its own.
        QTest::newRow("Text nach letztem <EOR> mit unserem Feld")
            << QByteArray("<CALL:6>DL1ABC <EOR>\r\n<CALL:6>DL2XYZ")
            << QStringList{abc, "DL2XYZ||||||"};
        // A tag left unclosed at the end of the file is dropped, and the record before it still
        // counts.
        QTest::newRow("Tag nie geschlossen")
            << QByteArray("<CALL:6>DL1ABC <QTH:3") << QStringList{abc};
        // Neither an empty file nor one of blank lines alone gives any record.
        QTest::newRow("leere Datei") << QByteArray() << QStringList{};
        QTest::newRow("nur Leerzeilen") << QByteArray("\r\n\n \r\n") << QStringList{};
    }
    void lesen() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, qsos);
        QCOMPARE(gelesen(bytes), qsos);
    }

    // A file counts as own form exactly when writing its records again gives the same bytes; every
    // row below differs from eigenezeile in one point only.
    void eigeneform_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("eigen");
        const QByteArray zeile = eigenezeile;
        const QByteArray zeile2 = eigenezeile2;
        QTest::newRow("geschriebene Zeilen") << zeile + zeile2 << true;
        // An empty file counts as own form, since writing no QSOs gives an empty file.
        QTest::newRow("leere Datei") << QByteArray() << true;
        // An own record whose code-page bytes happen to be valid UTF-8 must still be read in the
        // code page and count as own form.
        QTest::newRow("eigene Datei, zufällig gültiges UTF-8")
            << QByteArray(
                   "<CALL:0> <LDK:0> <QTH:2>\xC3\xBC <QSO_DATE:0> <TIME_ON:0> <BAND:0> "
                   "<MODE:0> <EOR>\r\n")
            << true;
        // From here on, each row has one difference from the writer's exact bytes: line ending,
        // case, a header, an extra field, a leading zero, capitals, the stored date form, a double
        // blank, a trailing blank, a byte-order mark, or UTF-8 lengths.
        QTest::newRow("LF statt CR LF") << QByteArray(zeile).replace("\r\n", "\n") << false;
        QTest::newRow("Tag klein") << QByteArray(zeile).replace("<LDK:", "<ldk:") << false;
        QTest::newRow("Kopf davor") << "<EOH>\r\n" + zeile << false;
        QTest::newRow("fremdes Feld")
            << QByteArray(zeile).replace("<EOR>", "<X:1>y <EOR>") << false;
        QTest::newRow("Länge mit Null vorn")
            << QByteArray(zeile).replace("<LDK:3>", "<LDK:03>") << false;
        QTest::newRow("Call klein") << QByteArray(zeile).replace("DL1ABC", "dl1abc") << false;
        QTest::newRow("Standort in Großbuchstaben")
            << QByteArray(zeile).replace("<QTH:11>Bad Homburg", "<QTH:11>BAD HOMBURG") << false;
        QTest::newRow("Datum in gespeicherter Form")
            << QByteArray(zeile).replace("<QSO_DATE:8>20230201", "<QSO_DATE:10>01.02.2023")
            << false;
        QTest::newRow("zwei Blanks") << QByteArray(zeile).replace("K01 <", "K01  <") << false;
        QTest::newRow("Rest hinter letztem Satz") << zeile + " " << false;
        QTest::newRow("Bytemarke") << "\xEF\xBB\xBF" + zeile << false;
        QTest::newRow("UTF-8 eines anderen Programms")
            << QByteArray(zeile).replace("<QTH:11>Bad Homburg",
                                         "<QTH:6>L\xC3\xBC"
                                         "beck")
            << false;
    }
    // A log saved as UTF-16 by an editor reads by its tags, in either byte
    // order; it is not our form, so the next end sets it aside.
    void utf16_data() {
        // The encoding is stored as an int and cast back before use.
        QTest::addColumn<int>("kodierung");
        QTest::addColumn<QByteArray>("marke");
        QTest::newRow("UTF-16 LE") << int(QStringConverter::Utf16LE) << QByteArray("\xFF\xFE");
        QTest::newRow("UTF-16 BE") << int(QStringConverter::Utf16BE) << QByteArray("\xFE\xFF");
    }
    void utf16() {
        QFETCH(int, kodierung);
        QFETCH(QByteArray, marke);
        // Joins one own record, turned from the code page into text, with a foreign record in
        // small letters whose location has a character the code page may not hold.
        const QString text = codepage::ausansi(eigenezeile) +
                             QStringLiteral("<call:5>DK9XY <qth:8>Lübeck ☺ <eor>\n");
        QStringEncoder kodierer(static_cast<QStringConverter::Encoding>(kodierung));
        QsoListe qsos;
        // The byte-order mark goes in front of the encoded text, as an editor saving UTF-16 would
        // write it.
        const Logstand stand = ladeqsos(qsos, marke + QByteArray(kodierer.encode(text)));
        QCOMPARE(alszeilen(qsos), (QStringList{"DL1ABC|K01|Bad Homburg|01.02.2023|12:34|20 m|SSB",
                                               "DK9XY||Lübeck ☺||||"}));
        // Reading by tags works in both byte orders, but the bytes are not the writer's, so
        // eigeneform stays false.
        QVERIFY(!stand.eigeneform);
    }

    void eigeneform() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, eigen);
        QsoListe qsos;
        // ladeqsos fills the list and also returns the Logstand whose eigeneform is compared.
        const Logstand stand = ladeqsos(qsos, bytes);
        QCOMPARE(stand.eigeneform, eigen);
        // Own form means: written again, not a byte changes.
        QCOMPARE(geschrieben(qsos) == bytes, eigen);
    }

    // Records of our own form beside others: each reads as it does alone,
    // and the file is ours only when every record is.
    void gemischt_data() {
        QTest::addColumn<QByteArrayList>("saetze");
        QTest::addColumn<bool>("eigen");
        const QByteArray a = eigenezeile;
        const QByteArray b = eigenezeile2;
        // Takes the record by value, so each row changes a copy and a and b stay the same for the
        // next rows.
        const auto ersetzt = [](QByteArray satz, const char* was, const char* durch) {
            return satz.replace(was, durch);
        };
        // Each row joins records with nothing between them; every row after the first spoils
        // exactly one record.
        QTest::newRow("eigene") << QByteArrayList{a, b, a} << true;
        QTest::newRow("Länge mit Null vorn dazwischen")
            << QByteArrayList{a, ersetzt(b, "<LDK:3>", "<LDK:03>"), a} << false;
        QTest::newRow("LF zuerst") << QByteArrayList{ersetzt(a, "\r\n", "\n"), b} << false;
        QTest::newRow("Text vor dem zweiten") << QByteArrayList{a, "x " + b} << false;
        QTest::newRow("Feld fehlt") << QByteArrayList{a, ersetzt(b, "<LDK:3>U23 ", ""), a} << false;
        QTest::newRow("Feld doppelt")
            << QByteArrayList{a, ersetzt(b, "<MODE:4>", "<LDK:3>XYZ <MODE:4>"), a} << false;
        QTest::newRow("Felder vertauscht")
            << QByteArrayList{ersetzt(a, "<LDK:3>K01 <QTH:11>Bad Homburg",
                                      "<QTH:11>Bad Homburg <LDK:3>K01"),
                              b}
            << false;
        QTest::newRow("Länge passt nicht")
            << QByteArrayList{a, ersetzt(b, "<CALL:5>", "<CALL:3>")} << false;
        QTest::newRow("Wert länger, ohne Blank")
            << QByteArrayList{a, ersetzt(b, "DK9XY <LDK", "DK9XYZ<LDK")} << false;
        // The length runs past the end of the file, because the CR LF was removed as well.
        QTest::newRow("Länge über das Ende")
            << QByteArrayList{a, ersetzt(b, "<MODE:4>RTTY <EOR>\r\n", "<MODE:9>RTTY <EOR>")}
            << false;
        QTest::newRow("ohne CR LF am Ende") << QByteArrayList{a, b.chopped(2)} << false;
        // A length with no digits after the colon also makes the file foreign.
        QTest::newRow("Länge ohne Ziffern")
            << QByteArrayList{a, ersetzt(b, "<CALL:5>", "<CALL:>")} << false;
    }
    // Reading the joined records must give the same lines as reading each one alone, so no
    // record's reading depends on the one before it.
    void gemischt() {
        QFETCH(QByteArrayList, saetze);
        QFETCH(bool, eigen);
        QStringList einzeln;
        for (const QByteArray& satz : saetze) einzeln << gelesen(satz);
        QsoListe qsos;
        // QByteArrayList::join() with no separator glues the records directly together.
        const Logstand stand = ladeqsos(qsos, saetze.join());
        QCOMPARE(alszeilen(qsos), einzeln);
        QCOMPARE(stand.eigeneform, eigen);
    }

    // Logs of other programs: as many records as end tags, the first and
    // the last in their place, none made of a header.
    void proben_data() { fremdlogzeilen(); }
    void proben() {
        QFETCH(QString, pfad);
        QFETCH(int, saetze);
        QFETCH(QString, erster);
        QFETCH(QString, letzter);
        QFile f(pfad);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable("Testdatei fehlt: " + pfad));
        // A negative count marks a real export whose record count comes from its end tags.
        if (saetze < 0) saetze = endtags(f.readAll());
        QsoListe qsos;
        // Reads through the path overload, the way the program opens the log.
        const Logstand stand = ladeqsos(qsos, pfad);
        QCOMPARE(qsos.count(), saetze);
        // The whole file must have been read, and it must never count as own form, since other
        // programs wrote it.
        QVERIFY(stand.vollstaendig);
        QVERIFY(!stand.eigeneform);
        // Every record must have a call sign; a record made out of a header would have none.
        for (int i = 0; i < qsos.count(); ++i)
            QVERIFY2(!qsos.read(i).call.isEmpty(), qPrintable(alszeile(qsos.read(i))));
        // Call signs are compared only for the files beside the tests, because the rows for a real
        // export carry empty strings.
        if (!erster.isEmpty()) {
            QCOMPARE(qsos.read(0).call, erster);
            QCOMPARE(qsos.read(qsos.count() - 1).call, letzter);
        }
        // What was read goes through our own file unchanged, but for what
        // the code page cannot hold.
        QStringList erwartet;
        // Each line is sent to the code page and back, so characters the code page cannot hold are
        // already changed in the expected lines before the round trip through our own writer.
        for (const QString& z : alszeilen(qsos)) erwartet << codepage::ausansi(codepage::zuansi(z));
        QCOMPARE(gelesen(geschrieben(qsos)), erwartet);
    }

    // Whole QSOs as the reader holds them: lengths in characters and in
    // bytes, capitals lowered but for the initials, bands and modes as
    // other loggers spell them, a type indicator, fields in any order.
    void probenwerte_data() {
        // Each row names a test file, the index of one record in it, and the whole line expected
        // for that record.
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("satz");
        QTest::addColumn<QString>("qso");
        QTest::newRow("Bytelängen") << "bytelaengen-zeilenweise.adi" << 0
                                    << "OH6ZZX||40100 Jyväskylä|05.01.2021|09:12|20 m|SSB";
        QTest::newRow("Bytelängen, Großbuchstaben mit Tilde")
            << "bytelaengen-zeilenweise.adi" << 1
            << "EA2ZZY||Ñuñoa Gipuzkoa|06.01.2021|101500|40 m|SSB";
        QTest::newRow("Bytelängen, Kommentar mit Umlauten davor")
            << "bytelaengen-zeilenweise.adi" << 2 << "DL0ZZW||Köln|07.01.2021|18:30|2 m|FM";
        QTest::newRow("Zeichenlängen, Großbuchstaben")
            << "zeichenlaengen-kopfkommentar.adi" << 0
            << "F5ZZA||Münster 48143|04.01.2026|141000|20 m|SSB";
        QTest::newRow("Zeichenlängen, Umlaute")
            << "zeichenlaengen-kopfkommentar.adi" << 1
            << "DL9ZZB||58507 Lüdenscheid|18.03.2026|182500|40 m|FT8";
        QTest::newRow("Byte-Order-Mark")
            << "bom-crlf.adi" << 1 << "DK7ZZE||Görlitz|24.09.2023|07:00|80 m|CW";
        QTest::newRow("Typangabe, leeres Feld")
            << "bom-crlf.adi" << 0 << "SP6ZZD||Zgorzelec|23.09.2023|06:59|80 m|CW";
        QTest::newRow("20M, usb, DOK")
            << "gemischte-schreibung.adi" << 0 << "W5ZZF|||02.06.2022|182054|20 m|USB";
        QTest::newRow("70CM, klein geschrieben")
            << "gemischte-schreibung.adi" << 1
            << "DL2ZZG|K01|Bad Homburg|03.06.2022|08:15|70 cm|FM";
        QTest::newRow("160M") << "gemischte-schreibung.adi" << 2
                              << "OE3ZZH||Wien|04.06.2022|23:59|160 m|RTTY";
        QTest::newRow("ohne Blank angeklebt")
            << "ohnekopf-zusammengeklebt.adi" << 1 << "HA5ZZJ|||23.09.2023|07:10|20 m|RTTY";
        QTest::newRow("eigene Zeile ohne Blanks")
            << "ohnekopf-zusammengeklebt.adi" << 2 << "S5ZZK||Maribor|24.09.2023|12:00|6 m|SSB";
    }
    void probenwerte() {
        QFETCH(QString, datei);
        QFETCH(int, satz);
        QFETCH(QString, qso);
        // The pointer from qPrintable lives until the end of the full expression, long enough for
        // testdatei to copy it into a QString.
        const QString pfad = testdatei(qPrintable(datei));
        QVERIFY2(QFileInfo::exists(pfad), qPrintable("Testdatei fehlt: " + pfad));
        QsoListe qsos;
        ladeqsos(qsos, pfad);
        // If the index is out of range, the message lists every line that was read.
        QVERIFY2(satz < qsos.count(), qPrintable(alszeilen(qsos).join(u'\n')));
        QCOMPARE(alszeile(qsos.read(satz)), qso);
    }

    // With room 0 the first block is refused; with 600 KiB the refusal comes after some blocks
    // have been taken.
    void schreibfehler_data() {
        QTest::addColumn<int>("platz");
        QTest::newRow("gleich beim ersten Block") << 0;
        QTest::newRow("nach einigen Blöcken") << 600 * 1024;
    }
    void schreibfehler() {
        QFETCH(int, platz);
        QStringList zeilen;
        // Each record is close to 90 bytes, so 20000 of them are well past 600 KiB and the write
        // must fail.
        for (int i = 0; i < 20000; ++i)
            zeilen << "DL" + QString::number(i) + "|K01|Ort|01.02.2023|12:34|20 m|SSB";
        VolleSenke senke(platz);
        try {
            schreibeqsos(liste(zeilen), senke, "LDK.ADI");
            // Reached only if the writer throws nothing.
            QFAIL("kein Fehler");
        } catch (const EAFehler& fehler) {
            QCOMPARE(fehler.systemcode(), ENOSPC);
            // The error text names the file name given to the writer.
            QVERIFY(fehler.text().contains("LDK.ADI"));
        }
        // Since a chunk that does not fit is refused whole, the sink never holds more than platz.
        QVERIFY(senke.angenommen.size() <= platz);
    }

    // A file limit makes the system refuse a write part-way, as a full disk
    // does, also for root.
    void schreibfehlerlaesstaltedatei() {
        QTemporaryDir ordner;
        QVERIFY(QDir::setCurrent(ordner.path()));
        const QByteArray alt = geschrieben(liste({"DL1ALT|K01|Ort|01.02.2023|12:34|20 m|SSB"}));
        QVERIFY(schreibe("LDK.ADI", alt));
        QStringList zeilen;
        for (int i = 0; i < 5000; ++i)
            zeilen << "DL" + QString::number(i) + "|K01|Ort|01.02.2023|12:34|20 m|SSB";
        const QsoListe neu = liste(zeilen);

        int code = 0;
        {
            // Limits every file of the process to 64 KiB; the 5000 records are far larger than
            // that.
            const Dateigrenze grenze(64 * 1024);
            // moeglich is checked only after the limit object has been made, and the test skips
            // where no such limit exists.
            if (!Dateigrenze::moeglich)
                QSKIP("Windows kennt keine Grenze der Dateigröße je Prozess");
            QVERIFY(grenze.gesetzt());
            try {
                // Writing by path must fail part-way and still leave the old file in place.
                schreibeqsos(neu, QStringLiteral("LDK.ADI"));
            } catch (const EAFehler& fehler) {
                code = fehler.systemcode();
            }
        }
        // This check comes after the block, once the limit has been lifted again.
        QCOMPARE(code, EFBIG);
        // The old content must be unchanged byte for byte.
        QCOMPARE(inhalt("LDK.ADI"), alt);
    }

    void lesefehler_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("bruch");
        QTest::addColumn<QStringList>("qsos");
        const QByteArray drei = QByteArray(satz1) + satz2 + satz3;
        // ende1 is the byte length of satz1, so ende1 + 10 lies inside the second record.
        const int ende1 = int(qstrlen(satz1));
        QTest::newRow("sofort") << drei << 0 << QStringList{};
        QTest::newRow("mitten im zweiten Satz")
            << drei << ende1 + 10 << QStringList{"DL1ABC|||01.02.2023|||"};
        // A break five bytes before the end falls inside the third record, so only the first two
        // are kept.
        QTest::newRow("mitten im letzten Satz")
            << drei << int(drei.size()) - 5
            << QStringList{"DL1ABC|||01.02.2023|||", "DL2XYZ|||02.02.2023|||"};
        const QByteArray zeilen = "<CALL:6>DL1ABC\n<CALL:6>DL2XYZ\n<CALL:6>DL3QRP\n";
        // Without "<EOR>", the first line is 15 bytes long, so a break at 20 falls inside the
        // second line and only the first line's record is kept.
        QTest::newRow("ohne <EOR> mitten in einer Zeile")
            << zeilen << 20 << QStringList{"DL1ABC||||||"};
    }
    void lesefehler() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, bruch);
        QFETCH(QStringList, qsos);
        BrechendeQuelle quelle(inhalt, bruch);
        QsoListe gelesen;
        try {
            // The device overload takes a name, which the error text uses.
            ladeqsos(gelesen, quelle, "LDK.ADI");
            QFAIL("kein Fehler");
        } catch (const EAFehler& fehler) {
            QCOMPARE(fehler.systemcode(), ENODEV);
        }
        // Records read completely before the break stay in the list even though the exception is
        // thrown.
        QCOMPARE(alszeilen(gelesen), qsos);
    }

    void dateifehler_data() {
        QTest::addColumn<bool>("ordner");
        QTest::addColumn<int>("code");
        // A folder in the file's place must give EISDIR, and a missing file ENOENT.
        QTest::newRow("Ordner namens LDK.ADI") << true << EISDIR;
        QTest::newRow("keine Datei") << false << ENOENT;
    }
    void dateifehler() {
        QFETCH(bool, ordner);
        QFETCH(int, code);
        QTemporaryDir tmp;
        QVERIFY(QDir::setCurrent(tmp.path()));
        if (ordner) QVERIFY(QDir().mkdir("LDK.ADI"));
        QsoListe qsos;
        try {
            ladeqsos(qsos, QStringLiteral("LDK.ADI"));
            QFAIL("kein Fehler");
        } catch (const EAFehler& fehler) {
            QCOMPARE(fehler.systemcode(), code);
            QVERIFY(fehler.text().contains("LDK.ADI"));
        }
        // A file that cannot be opened adds no records.
        QCOMPARE(qsos.count(), 0);
    }

    void dateistand() {
        QTemporaryDir tmp;
        QVERIFY(QDir::setCurrent(tmp.path()));
        QVERIFY(schreibe("LDK.ADI", satz1));
        QsoListe qsos;
        const Logstand stand = ladeqsos(qsos, QStringLiteral("LDK.ADI"));
        QVERIFY(stand.vollstaendig);
        QVERIFY(stand.stand.vorhanden);
        // The Logstand returned by reading must equal a fresh Dateistand of the same unchanged
        // file.
        QCOMPARE(stand.stand, Dateistand::von("LDK.ADI"));
        // Another program writes the file anew, even to the same size.
        QVERIFY(schreibe("LDK.ADI", satz2));
        QVERIFY(stand.stand != Dateistand::von("LDK.ADI"));
    }

    // adiwert looks up one field by its name in a piece of ADIF text and returns its value, or an
    // empty string.
    void adiwert_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wert");
        QTest::newRow("einfach") << "<call:6>DL1ABC <eor>"
                                 << "call"
                                 << "DL1ABC";
        // The name given is matched against tags in any case.
        QTest::newRow("Name in anderer Schreibung") << "<CALL:6>DL1ABC <EOR>"
                                                    << "call"
                                                    << "DL1ABC";
        QTest::newRow("ganzer Name") << "<qso_date_off:8>20230202 <qso_date:8>20230201"
                                     << "qso_date"
                                     << "20230201";
        QTest::newRow("nicht da") << "<call:6>DL1ABC <eor>"
                                  << "qth"
                                  << "";
        // For the last field with no '<' after it, the length must match the rest exactly;
        // otherwise the value is empty.
        QTest::newRow("letztes Feld ohne folgendes <, Länge passt") << "<qth:3>Ort"
                                                                    << "qth"
                                                                    << "Ort";
        QTest::newRow("letztes Feld ohne folgendes <, Länge passt nicht") << "<qth:2>Ort"
                                                                          << "qth"
                                                                          << "";
        // A tag with no length gives the text up to the next '<', with its blanks trimmed.
        QTest::newRow("ohne Länge bis zum nächsten <") << "<qth> Ort mit Blanks  <eor>"
                                                       << "qth"
                                                       << "Ort mit Blanks";
        // The comment's length of 10 covers "<qth:3>xy ", so the lookup skips it and finds the
        // real qth.
        QTest::newRow("Tag im Wert eines anderen Felds") << "<comment:10><qth:3>xy <qth:3>Ort <eor>"
                                                         << "qth"
                                                         << "Ort";
    }
    void adiwert() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, wert);
        // The leading :: is needed because this slot, also named adiwert, hides the free function
        // inside the class.
        QCOMPARE(::adiwert(text, name), wert);
    }
};

// Runs the slots with no application object, since these tests need no event loop.
QTEST_APPLESS_MAIN(TestAdifDatei)
#include "tst_adifdatei.moc"
