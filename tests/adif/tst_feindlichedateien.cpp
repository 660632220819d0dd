// Huge and broken files, made here and read from disk as at start-up: the
// sound records around the damage all come through, the damage adds at
// most what it holds, and what was read survives the rewrite at the end.
// A reader that is quadratic anywhere hangs on these sizes.

#include "adif/adifdatei.h"
#include "check/ldkbekannt.h"
#include "datei/dateiinhalt.h"
#include "log/alszeile.h"
#include "sitzung/ldkliste.h"
#include "text/bytes.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <charconv>
#include <functional>

namespace {

using Erzeuger = std::function<QByteArray()>;

const QStringList baender = {"160 m", "80 m", "40 m", "20 m",  "15 m",
                             "10 m",  "6 m",  "2 m",  "70 cm", "23 cm"};
const QStringList modes = {"SSB", "CW", "FM", "RTTY"};

// The QSO number i of a sound log; now and then a place with an umlaut.
// Each text is made in one piece: a million of them under the sanitizers
// cost by the number of allocations.
TQSO qso(int i) {
    TQSO q;
    q.call = QString::asprintf("DL%dX", i);
    q.ldk = QString::asprintf("K%02d", i % 100);
    q.standort = i % 7 == 0 ? QStringLiteral("Müllheim") : QString::asprintf("Ort %d", i % 1000);
    q.datum = QString::asprintf("%02d.%02d.%04d", i % 28 + 1, i % 12 + 1, 2004 + i % 20);
    q.zeit = QString::asprintf("%02d:%d5", i % 24, i % 6);
    q.band = baender[i % baender.size()];
    q.mode = modes[i % modes.size()];
    return q;
}

// One record as another program may write it, in the code page or in UTF-8,
// tags in mixed case and lengths in bytes, built here and not by our writer.
// The values go in by pieces, so that a million records make no texts.
void haengefeldan(QByteArray& bytes, const char* tag, std::initializer_list<QStringView> teile,
                  bool utf8) {
    qsizetype laenge = 0;
    for (const QStringView t : teile)
        for (const QChar c : t) laenge += (utf8 && c.unicode() >= 0x80) ? 2 : 1;
    char ziffern[24];
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, laenge).ptr;
    bytes += '<';
    bytes += tag;
    bytes += ':';
    bytes.append(ziffern, ende - ziffern);
    bytes += '>';
    // The values hold nothing beyond U+07FF: two bytes at most in UTF-8.
    for (const QStringView t : teile)
        for (const QChar c : t) {
            const char16_t u = c.unicode();
            if (u < 0x80 || !utf8) {
                bytes += static_cast<char>(u);
            } else {
                bytes += static_cast<char>(0xC0 | (u >> 6));
                bytes += static_cast<char>(0x80 | (u & 0x3F));
            }
        }
    bytes += ' ';
}

void haengesatzan(QByteArray& bytes, const TQSO& q, bool utf8) {
    const QStringView d(q.datum);
    const QStringView z(q.zeit);
    const QStringView b(q.band);
    const qsizetype luecke = b.indexOf(u' ');
    haengefeldan(bytes, "CALL", {q.call}, utf8);
    haengefeldan(bytes, "ldk", {q.ldk}, utf8);
    haengefeldan(bytes, "Qth", {q.standort}, utf8);
    haengefeldan(bytes, "QSO_DATE", {d.mid(6, 4), d.mid(3, 2), d.left(2)}, utf8);
    haengefeldan(bytes, "TIME_ON", {z.left(2), z.mid(3, 2)}, utf8);
    haengefeldan(bytes, "BAND", {b.left(luecke), b.mid(luecke + 1)}, utf8);
    haengefeldan(bytes, "MODE", {q.mode}, utf8);
    bytes += "<EOR>\r\n";
}

// How the sound records are written: in the code page, in UTF-8, or in
// UTF-8 behind a byte-order mark.
enum Kodierung { codepage, utf8, utf8bom };

struct Log {
    QByteArray bytes;
    QList<TQSO> qsos;
};

// The QSOs von to bis (excluded) as records.
Log gut(int von, int bis, Kodierung kodierung) {
    Log log;
    log.bytes.reserve(qsizetype(bis - von) * 110);
    log.qsos.reserve(bis - von);
    for (int i = von; i < bis; ++i) {
        log.qsos.append(qso(i));
        haengesatzan(log.bytes, log.qsos.back(), kodierung != codepage);
    }
    return log;
}

QByteArray wiederholt(const QByteArray& stueck, qsizetype groesse) {
    QByteArray bytes;
    bytes.reserve(groesse + stueck.size());
    while (bytes.size() < groesse) bytes += stueck;
    return bytes;
}

QByteArray zufall(qsizetype groesse, quint32 saat) {
    QByteArray bytes(groesse, Qt::Uninitialized);
    QRandomGenerator zufall(saat);
    for (char& c : bytes) c = static_cast<char>(zufall.bounded(256));
    return bytes;
}

constexpr qsizetype megabyte = 1024 * 1024;

// The big sizes. Under the sanitizers what counts is what the reader
// touches, not how long it takes: a twentieth still crosses every block,
// page and buffer bound of reader and writer, at a twentieth of the time.
// The other build reads the full sizes, on which a quadratic reader hangs.
#ifdef KW_SANITIZE
constexpr int million = 50000;
constexpr qsizetype langezeile = 5 * megabyte;
#else
constexpr int million = 1000000;
constexpr qsizetype langezeile = 100 * megabyte;
#endif

QByteArray utf16(const QString& text, QStringConverter::Encoding kodierung) {
    return QStringEncoder(kodierung).encode(text);
}

// The damage, each between or behind sound records.
QByteArray nichts() {
    return {};
}
QByteArray zeileohneeor() {
    return wiederholt("<CALL:6>DL1ABC <QTH:4>Bonn ", langezeile) + "\r\n";
}
QByteArray nul() {
    return QByteArray(megabyte, '\0');
}
QByteArray zufallsbytes() {
    return zufall(megabyte, 4711) + "<EOR>\r\n";
}
QByteArray zwanzigziffern() {
    return "<CALL:99999999999999999999>DL1ABC <QTH:18446744073709551617>Bonn "
           "<MODE:00000000000000000003>SSB <EOR>\r\n";
}
QByteArray tagohneende() {
    return "<QTH:4 Bonn " + QByteArray(megabyte, 'x');
}
QByteArray tagohneendeamschluss() {
    return "<CALL:6>DL1ABC <QTH:4" + QByteArray(megabyte, ' ');
}
QByteArray millionkleiner() {
    return QByteArray(1000000, '<');
}
// Broken, overlong, a surrogate and a code point beyond U+10FFFF.
QByteArray kaputtesutf8() {
    return b(
        "<CALL:6>DL1ABC <QTH:16>\xC3\x28\xFF\xFE\xE2\x82\xED\xA0\x80\xF4\x90\x80\x80\xC0\xAF "
        "<EOR>\r\n");
}
QByteArray fremdesbyte() {
    return b("<CALL:6>DL1ABC <QTH:5>Bonn\xFF <EOR>\r\n");
}

}  // namespace

Q_DECLARE_METATYPE(Erzeuger)

class TestFeindlicheDateien : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

  private slots:
    void initTestCase() { QVERIFY(ordner.isValid()); }

    void log_data() {
        QTest::addColumn<int>("davor");  // sound QSOs before the damage
        QTest::addColumn<Erzeuger>("schaden");
        QTest::addColumn<int>("dahinter");       // sound QSOs behind it
        QTest::addColumn<int>("kodierung");      // of the sound records
        QTest::addColumn<QStringList>("calls");  // of the QSOs the damage gives, if known
        QTest::addColumn<int>("hoechstens");     // QSOs the damage may give

        const QStringList keine;
        const QStringList eine = {"DL1ABC"};
        QTest::newRow(qPrintable(QString("%1 QSOs").arg(million)))
            << million << Erzeuger(nichts) << 0 << int(codepage) << keine << 0;
        QTest::newRow(qPrintable(QString("Zeile von %1 MB ohne <EOR>").arg(langezeile / megabyte)))
            << 1000 << Erzeuger(zeileohneeor) << 0 << int(codepage) << eine << 1;
        QTest::newRow("Datei nur aus NUL")
            << 0 << Erzeuger(nul) << 0 << int(codepage) << keine << 0;
        QTest::newRow("NUL zwischen Sätzen")
            << 100 << Erzeuger(nul) << 100 << int(codepage) << keine << 0;
        QTest::newRow("Zufallsbytes")
            << 100 << Erzeuger(zufallsbytes) << 100 << int(codepage) << keine << 1;
        QTest::newRow("Länge von 20 Ziffern")
            << 100 << Erzeuger(zwanzigziffern) << 100 << int(codepage) << eine << 1;
        QTest::newRow("Tag ohne >")
            << 100 << Erzeuger(tagohneende) << 100 << int(codepage) << keine << 0;
        QTest::newRow("Tag ohne > am Ende")
            << 100 << Erzeuger(tagohneendeamschluss) << 0 << int(codepage) << eine << 1;
        QTest::newRow("eine Million <")
            << 100 << Erzeuger(millionkleiner) << 100 << int(codepage) << keine << 0;
        QTest::newRow("ungültiges UTF-8 hinter Bytemarke")
            << 100 << Erzeuger(kaputtesutf8) << 100 << int(utf8bom) << eine << 1;
        QTest::newRow("ungültiges UTF-8 ohne Bytemarke")
            << 100 << Erzeuger(fremdesbyte) << 100 << int(utf8) << eine << 1;
    }
    void log() {
        QFETCH(int, davor);
        QFETCH(Erzeuger, schaden);
        QFETCH(int, dahinter);
        QFETCH(int, kodierung);
        QFETCH(QStringList, calls);
        QFETCH(int, hoechstens);
        const auto k = static_cast<Kodierung>(kodierung);
        const Log vorn = gut(0, davor, k);
        const Log hinten = gut(davor, davor + dahinter, k);
        const QByteArray bom = k == utf8bom ? "\xEF\xBB\xBF" : "";
        const QString pfad =
            abgelegt(ordner, "LDK.ADI", bom + vorn.bytes + schaden() + hinten.bytes);
        QVERIFY(!pfad.isEmpty());

        QsoListe qsos;
        ladeqsos(qsos, pfad);
        const int zusatz = qsos.count() - davor - dahinter;
        QVERIFY2(zusatz >= 0 && zusatz <= hoechstens, qPrintable(QString::number(qsos.count())));
        // Compared as records first: a million texts made for each QSO
        // would cost more than the read.
        for (int i = 0; i < davor; ++i)
            if (!(qsos.read(i) == vorn.qsos[i]))
                QCOMPARE(alszeile(qsos.read(i)), alszeile(vorn.qsos[i]));
        for (int i = 0; i < dahinter; ++i)
            if (!(qsos.read(davor + zusatz + i) == hinten.qsos[i]))
                QCOMPARE(alszeile(qsos.read(davor + zusatz + i)), alszeile(hinten.qsos[i]));
        if (!calls.isEmpty()) {
            QStringList gefunden;
            for (int i = davor; i < davor + zusatz; ++i) gefunden << qsos.read(i).call;
            QCOMPARE(gefunden, calls);
        }

        // The rewrite at the end keeps what was read, and reads back as itself.
        schreibeqsos(qsos, pfad);
        const QByteArray eins = inhalt(pfad);
        QsoListe wieder;
        QVERIFY(ladeqsos(wieder, pfad).eigeneform);
        QCOMPARE(wieder.count(), qsos.count());
        schreibeqsos(wieder, pfad);
        QVERIFY(inhalt(pfad) == eins);
    }

    void ldkliste_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("codes");  // each must be known
        QTest::addColumn<int>("zeilen");         // -1: not known beforehand

        QByteArray viele;
        QStringList einige;
        viele.reserve(20 * million);
        for (int i = 0; i < million; ++i) {
            const QByteArray code = "C" + QByteArray::number(i);
            viele += code + ";Kreis " + QByteArray::number(i) + "\r\n";
            if (i % (million / 10 - 9) == 0 || i == million - 1)
                einige << QString::fromLatin1(code);
        }
        QTest::newRow(qPrintable(QString("%1 Zeilen").arg(million))) << viele << einige << million;

        const QByteArray vorn =
            "A01;Erster\r\n\xDC"
            "01;\xDC"
            "berlingen\r\n";
        const QByteArray hinten = "\r\nZ99;Letzter\r\n";
        const QStringList ansicodes = {"A01", QStringLiteral("Ü01"), "Z99"};
        QTest::newRow("NUL-Bytes") << vorn + QByteArray(megabyte, '\0') + hinten << ansicodes << 4;
        QTest::newRow("Zufallsbytes") << vorn + zufall(megabyte, 815) + hinten << ansicodes << -1;

        const QString text =
            QStringLiteral("A01;Erster\r\nÜ01;Überlingen\r\n%1\r\nZ99;Letzter\r\n");
        const QStringList codes = {"A01", QStringLiteral("Ü01"), "Z99"};
        QTest::newRow("ungültiges UTF-8")
            << "\xEF\xBB\xBF" + text.arg("X").toUtf8().replace(
                                    "X", b("B\xC3\x28;\xFF\xFE\xED\xA0\x80\xF4\x90\x80\x80\xC0"))
            << codes << 4;
        for (const auto& [name, kodierung, marke] :
             {std::tuple{"LE", QStringConverter::Utf16LE, QByteArray("\xFF\xFE")},
              std::tuple{"BE", QStringConverter::Utf16BE, QByteArray("\xFE\xFF")}}) {
            QByteArray bytes = marke + utf16(text.arg("XX;hoch"), kodierung);
            const QByteArray xx = utf16("XX", kodierung);
            QTest::newRow(qPrintable(QString("einzelner hoher Surrogat UTF-16 %1").arg(name)))
                << QByteArray(bytes).replace(xx, utf16(QString(QChar(0xD800)) + "X", kodierung))
                << codes << 4;
            QTest::newRow(qPrintable(QString("einzelner tiefer Surrogat UTF-16 %1").arg(name)))
                << QByteArray(bytes).replace(xx, utf16(QString(QChar(0xDC00)) + "X", kodierung))
                << codes << 4;
            QTest::newRow(qPrintable(QString("ungerade Bytezahl UTF-16 %1").arg(name)))
                << bytes + "\x41" << codes << -1;
        }
    }
    void ldkliste() {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, codes);
        QFETCH(int, zeilen);
        const QString pfad = abgelegt(ordner, "LDKLISTE.CSV", datei);
        QVERIFY(!pfad.isEmpty());
        const Kreisliste liste = ladeldkliste(pfad);
        if (zeilen >= 0) QCOMPARE(liste.zeilen(), zeilen);
        for (const QString& code : codes) QVERIFY2(ldkbekannt(liste, code), qPrintable(code));
    }
};

QTEST_APPLESS_MAIN(TestFeindlicheDateien)
#include "tst_feindlichedateien.moc"
