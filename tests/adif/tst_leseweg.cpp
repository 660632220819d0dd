#include "adif/adifdatei.h"
#include "datei/streuwert.h"
#include "fremdlogs.h"
#include "logproben.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <vector>

namespace {

QString alstext(const TQSO& q) {
    return QStringList{q.call, q.ldk, q.standort, q.datum, q.zeit, q.band, q.mode}.join(u'|');
}

QStringList alstexte(const QsoListe& qsos) {
    QStringList t;
    for (int i = 0; i < qsos.count(); ++i) t << alstext(qsos.read(i));
    return t;
}

// The fast way reads in blocks. Whole bytes are read in blocks of every size
// up to theirs, so that the first block ends at every place once; broken
// off, in a few sizes, one that a rest bigger than its block makes grow.
void vergleiche(const QByteArray& bytes, bool jedegroesse) {
    std::vector<qsizetype> bloecke = {1, 2, 3, 7, 64, leseblock};
    if (jedegroesse)
        for (qsizetype b = 4; b <= qMin<qsizetype>(bytes.size(), 400); ++b) bloecke.push_back(b);
    for (const bool vollstaendig : {true, false}) {
        QsoListe bezug;
        const Logstand b = ladeqsos(bezug, bytes, vollstaendig, Leseweg::ohneabkuerzung);
        // Both ways, whole and in blocks, are held against the reference
        // that takes none of their shortcuts in the scanner and the values.
        for (const Leseweg weg : {Leseweg::schnell, Leseweg::allgemein}) {
            QsoListe qsos;
            const Logstand a = ladeqsos(qsos, bytes, vollstaendig, weg);
            QCOMPARE(alstexte(qsos), alstexte(bezug));
            QCOMPARE(a.eigeneform, b.eigeneform);
        }
        for (const qsizetype block : bloecke) {
            const auto melde = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qWarning("in Blöcken von %lld Bytes", qlonglong(block));
            });
            QsoListe qsos;
            const Logstand a = ladeqsos(qsos, bytes, vollstaendig, block);
            QCOMPARE(alstexte(qsos), alstexte(bezug));
            QCOMPARE(a.eigeneform, b.eigeneform);
        }
    }
}

QsoListe ein(const QString& standort, const QString& call = QStringLiteral("DL1ABC")) {
    QsoListe l;
    l.append({call, "K01", standort, "01.02.2023", "12:34", "20 m", "SSB"});
    return l;
}

}  // namespace

class TestLeseweg : public QObject {
    Q_OBJECT
  private slots:
    // Every shape the fast way treats apart: our own records, whose bytes may
    // also be UTF-8; a file that stops being ours only late; UTF-8 lengths in
    // bytes and in characters, cut inside a surrogate pair or running into
    // the next tag; stray bytes; byte-order marks; a file without "<EOR>";
    // names that begin as ours and go on; call signs in small letters.
    void gleichWieAllgemein_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray eigen = geschrieben(ein("Münster")) + geschrieben(ein("Köln", "DK2AB"));
        // "MÃ¼nster" in the code page is the bytes of "Münster" in UTF-8.
        const QByteArray eigenwieutf8 =
            geschrieben(ein(QString::fromUtf8("M\xC3\x83\xC2\xBCnster")));
        QTest::newRow("eigene Form") << eigen;
        QTest::newRow("eigene Form, Bytes auch UTF-8") << eigenwieutf8 + eigenwieutf8;
        QTest::newRow("eigene Form, zuletzt fremd in UTF-8")
            << eigenwieutf8 + QByteArray("<call:5>OK1AA <qth:7>Plze\xC5\x88 <eor>\r\n");
        QTest::newRow("eigene Form, zuletzt fremd im Code")
            << eigen + QByteArray("<call:5>OK1AA <qth:5>M\xFCnchen <eor>\r\n");
        QTest::newRow("eigene Form, kleiner Ort") << geschrieben(ein("münster"));
        QTest::newRow("UTF-8, Bytelängen, je Zeile ein Feld") << QByteArray(
            "Kopf\n<ADIF_VER:5>3.1.4\n<EOH>\n<CALL:6>DL1ABC\n<QTH:8>M\xC3\xBCnster\n"
            "<BAND:3>20m\n<EOR>\n<CALL:5>OK1AA\n<QTH:7>Plze\xC5\x88\n<EOR>\n");
        QTest::newRow("UTF-8, Zeichenlängen") << QByteArray(
            "<CALL:6>DL1ABC<QTH:7>M\xC3\xBCnster<EOR>\n<CALL:3>\xC3\x84\xC3\x96\xC3\x9C<EOR>\n");
        QTest::newRow("UTF-8, Länge trennt ein Ersatzpaar") << QByteArray(
            "<CALL:2>\xF0\x9F\x98\x80<QTH:3>\xF0\x9F\x98\x80x<EOR>\n<CALL:1>\xC3\xA4\xC3\xA4<EOR>"
            "\n");
        QTest::newRow("UTF-8, Länge reicht in den nächsten Tag")
            << QByteArray("<CALL:9>\xC3\xA4\xC3\xA4<QTH:2>ab<EOR>\n<call:4>\xC3\xA4x<y <eor>\n");
        QTest::newRow("UTF-8 mit einzelnen fremden Bytes") << QByteArray(
            "<CALL:6>DL1ABC<QTH:9>\xC3\xBC\xC3\xB6\xFF\xC3\xA4\xE2\x82<EOR>\n"
            "<QTH:3>\xC3\xA4\xC3\xB6\xC3\xBC<EOR>\n");
        QTest::newRow("UTF-8 mit Markierung")
            << QByteArray("\xEF\xBB\xBF<CALL:6>DL1ABC<QTH:7>K\xC3\xB6ln<EOR>\r\n");
        constexpr char utf16le[] = "\xFF\xFE<\0C\0A\0L\0L\0:\0\x31\0>\0D\0<\0E\0O\0R\0>\0";
        QTest::newRow("UTF-16 LE") << QByteArray(utf16le, sizeof utf16le - 1);
        QTest::newRow("ohne EOR, UTF-8")
            << QByteArray("<CALL:6>DL1ABC <QTH:7>K\xC3\xB6ln\n<CALL:5>OK1AA <QTH:6>Br\xC3\xBCnn\n");
        QTest::newRow("ohne EOR, Code") << QByteArray("<CALL:6>DL1ABC <QTH:4>K\xF6ln\n");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("Namen, die wie unsere beginnen") << QByteArray(
            "<CALLSIGN:6>DL1ABC <CALL:5>OK1AA <LDK_NR:3>K01 <LDK:3>K02 <QTH:4>Bonn <EOR>\r\n"
            "<CALL:5>OK1AA <LDK:3>K03 <QTH:4>Bonn <QSO_DATEX:8>20230101 <EORX> <EOR>\r\n");
        QTest::newRow("Rufzeichen klein, eigene Form") << geschrieben(ein("Bonn", "dl1abc"));
        QTest::newRow("Kopf und Satz länger als die kleinen Blöcke") << QByteArray(
            "Kopf " + QByteArray(300, '-') + "\n<PROGRAMID:4>Test<EOH>\n<CALL:6>DL1ABC " +
            QByteArray(200, ' ') + "<QTH:4>Bonn<EOR>\n" + geschrieben(ein("Köln")));
        // A value by its length that holds "<EOR>" and another "<": a block
        // that ends inside it must not take that "<EOR>" for a tag.
        QTest::newRow("<EOR> in einem Wert nach Länge, Code") << QByteArray(
            "<CALL:5>OK1AA <COMMENT:10>ab<EOR>c<d <QTH:4>Bonn <EOR>\r\n"
            "<CALL:5>DL1AB <EOR>\r\n");
        QTest::newRow("<EOR> in einem Wert nach Länge, UTF-8") << QByteArray(
            "<CALL:5>OK1AA <COMMENT:10>\xC3\xA4\xC3\xA9<EOR>c<d <QTH:4>K\xC3\xB6ln "
            "<EOR>\n<CALL:5>DL1AB <EOR>\n");
        // Whether a file reads as UTF-8 turns on one sequence more or less
        // than stray bytes, and the reader counts them in blocks, with
        // sequences cut between two.
        QTest::newRow("UTF-8 knapp mehr Folgen als fremde Bytes") << QByteArray(
            "<CALL:5>OK1AA <QTH:12>\xC3\xA4\xFF\xE2\x82\xAC"
            "a\xFF\xF0\x9F\x98\x80 <EOR>\r\n");
        QTest::newRow("UTF-8 gleich viele Folgen und fremde Bytes") << QByteArray(
            "<CALL:5>OK1AA <QTH:13>\xC3\xA4\xFF\xE2\x82\xAC\xFF\xF0\x9F\x98\x80\x80 <EOR>\r\n");
        QTest::newRow("Rufzeichen gemischt, fremd")
            << QByteArray("<call:6>Dl1aBC <qth:4>Bonn <eor>\r\n<call:5>ok1aa <eor>\r\n");
        for (const Fremdlog& f : fremdlogs) {
            QFile datei(testdatei(f.datei));
            QVERIFY2(datei.open(QIODevice::ReadOnly), f.datei);
            QTest::newRow(f.datei) << datei.readAll();
        }
    }
    void gleichWieAllgemein() {
        QFETCH(QByteArray, bytes);
        vergleiche(bytes, true);
        if (QTest::currentTestFailed()) return;
        // Broken off anywhere, including inside a sequence of UTF-8 bytes.
        for (qsizetype n = 0; n < bytes.size(); n += qMax<qsizetype>(1, bytes.size() / 61)) {
            vergleiche(bytes.left(n), false);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("nach %1 Bytes").arg(n)));
        }
    }

    // A file bigger than a block of the reader, our own records and then
    // another program's: read from the disk as from its bytes, with the hash
    // of all of them.
    void dateiInBloecken() {
        QsoListe viele;
        for (int i = 0; viele.count() < 40000; ++i)
            viele.append(
                {QStringLiteral("DL%1ABC").arg(i % 977), "K01",
                 i % 3 ? QStringLiteral("Münster") : QStringLiteral("Bad Homburg Vor Der Höhe"),
                 "01.02.2023", "12:34", "20 m", "SSB"});
        for (const QByteArray& fremd :
             {QByteArray(), QByteArray("<call:5>OK1AA <qth:7>Plze\xC5\x88 <eor>\r\n")}) {
            const QByteArray bytes = geschrieben(viele) + fremd;
            QVERIFY(bytes.size() > leseblock);
            Arbeitsordner ordner;
            QVERIFY(ordner.gut());
            QFile datei(QStringLiteral("LDK.ADI"));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QCOMPARE(datei.write(bytes), bytes.size());
            datei.close();
            QsoListe gelesen;
            const Logstand s = ladeqsos(gelesen, QStringLiteral("LDK.ADI"));
            QsoListe bezug;
            const Logstand b = ladeqsos(bezug, bytes, true, Leseweg::ohneabkuerzung);
            QCOMPARE(gelesen.count(), bezug.count());
            QCOMPARE(alstexte(gelesen), alstexte(bezug));
            QCOMPARE(s.eigeneform, b.eigeneform);
            QCOMPARE(s.eigeneform, fremd.isEmpty());
            QCOMPARE(s.streuwert, streuwert(bytes));
            QVERIFY(s.vollstaendig);
        }
    }
};

QTEST_APPLESS_MAIN(TestLeseweg)
#include "tst_leseweg.moc"
