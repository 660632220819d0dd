/*
 * Checks the conversion between the single-byte code page and Unicode text: codepage::ausansi
 * turns bytes into text, codepage::zuansi turns text back into bytes, and codepage::zeichen gives
 * the character for one byte. Every one of the 256 byte values is sent through both directions,
 * and where Qt has ICU the whole table is compared with its Windows-1252 decoder. Data-driven rows
 * pin single characters, characters without a byte, combining sequences, surrogates and empty
 * input.
 */
#include "text/bytes.h"
#include "text/codepage.h"

#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

// Byte i sits at index i, so position and byte value agree in the round trip and in the ICU
// comparison.
QByteArray allebytes() {
    QByteArray bytes;
    for (int i = 0; i < 256; ++i) bytes.append(static_cast<char>(i));
    return bytes;
}

}  // namespace

class TestCodepage : public QObject {
    Q_OBJECT
  private slots:
    // 256 distinct characters show that no two bytes share a character. Going back through zuansi
    // then gives every byte unchanged, so the two directions are exact inverses on the whole
    // range.
    void jedesByteHinUndZurueck() {
        const QByteArray bytes = allebytes();
        const QString text = codepage::ausansi(bytes);
        QCOMPARE(text.size(), 256);
        QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
        for (int i = 0; i < 256; ++i) QCOMPARE(text.at(i), codepage::zeichen(uchar(i)));
        QCOMPARE(codepage::zuansi(text), bytes);
    }

    // ICU's table of Windows-1252 as a second opinion, where Qt has it.
    void wieWindows1252() {
        QStringDecoder icu("windows-1252");
        // Without an ICU decoder the test is reported as skipped, not as failed.
        if (!icu.isValid()) QSKIP("Qt ohne ICU: kein Vergleich mit Windows-1252");
        QCOMPARE(codepage::ausansi(allebytes()), icu.decode(allebytes()));
    }

    // The "frei" rows are bytes with no character of their own. Each one is expected as the code
    // point of the same number, for example 0x81 as U+0081, so it still converts back in the round
    // trip.
    void zeichen_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QChar>("zeichen");
        QTest::newRow("A") << 0x41 << QChar(u'A');
        QTest::newRow("NUL") << 0x00 << QChar(u'\0');
        QTest::newRow("Euro") << 0x80 << QChar(u'€');
        QTest::newRow("81 frei") << 0x81 << QChar(0x0081);
        QTest::newRow("8D frei") << 0x8D << QChar(0x008D);
        QTest::newRow("8F frei") << 0x8F << QChar(0x008F);
        QTest::newRow("90 frei") << 0x90 << QChar(0x0090);
        QTest::newRow("9D frei") << 0x9D << QChar(0x009D);
        QTest::newRow("Ÿ") << 0x9F << QChar(u'Ÿ');
        QTest::newRow("geschütztes Blank") << 0xA0 << QChar(0x00A0);
        QTest::newRow("ä") << 0xE4 << QChar(u'ä');
        QTest::newRow("ß") << 0xDF << QChar(u'ß');
        QTest::newRow("ÿ") << 0xFF << QChar(u'ÿ');
    }
    void zeichen() {
        QFETCH(int, byte);
        QFETCH(QChar, zeichen);
        QCOMPARE(codepage::zeichen(uchar(byte)), zeichen);
    }

    // The expected bytes are built with b(), so a NUL or a byte directly before a letter cannot
    // cut the literal short.
    void zuansi_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Umlaute") << "ÄÖÜäöüß" << b("\xC4\xD6\xDC\xE4\xF6\xFC\xDF");
        QTest::newRow("Euro") << "5 €" << b("5 \x80");
        QTest::newRow("Anführungen") << "„x“ ‚y‘" << b("\x84x\x93 \x82y\x91");
        QTest::newRow("Ÿ und œ") << "Ÿœ" << b("\x9F\x9C");
        // The letter plus a combining mark must come out as one byte, the same as its precomposed
        // form. zuansi therefore joins the pair before it looks for a byte; the Angström sign is
        // expected to give a single byte in the same way.
        QTest::newRow("zerlegter Umlaut") << QStringLiteral("U\u0308ber")
                                          << b("\xDC"
                                               "ber");
        QTest::newRow("Angström-Zeichen") << QStringLiteral("\u212B") << b("\xC5");
        // Each character the code page lacks becomes one "?", while the characters it has in the
        // same word keep their bytes.
        QTest::newRow("nicht darstellbar") << "Łódź"
                                           << b("?\xF3"
                                                "d?");
        // U+0080 has no byte because 0x80 already stands for the euro sign. U+0081 keeps 0x81
        // because, as the zeichen rows show, that byte maps back to it.
        QTest::newRow("C1 80 hat kein Byte") << QStringLiteral("\u0080") << b("?");
        QTest::newRow("C1 81 hat eins") << QStringLiteral("\u0081") << b("\x81");
        // A character outside the BMP is a surrogate pair in QString, yet it gives only one "?". A
        // lone high surrogate also gives one "?" and leaves the following letter intact.
        QTest::newRow("außerhalb der Ebene") << QStringLiteral("a\U0001F600b") << b("a?b");
        QTest::newRow("einsames Surrogat") << QString(QChar(0xD83D)) + u'x' << b("?x");
        QTest::newRow("eigenes 1A bleibt") << QStringLiteral("\u001A") << b("\x1A");
        QTest::newRow("leer") << QString() << QByteArray();
    }
    void zuansi() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(codepage::zuansi(text), bytes);
    }

    void ausansi_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("Umlaute") << b("Gr\xFC\xDF"
                                      "e aus H\xF6he")
                                 << "Grüße aus Höhe";
        QTest::newRow("Euro") << b("\x80") << "€";
        // The NUL in the middle must survive in both the bytes and the text, so the expected text
        // is built with an explicit length of 3.
        QTest::newRow("NUL mitten drin") << b("a\0b") << QStringView(u"a\0b", 3).toString();
        QTest::newRow("leer") << QByteArray() << QString();
    }
    void ausansi() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(codepage::ausansi(bytes), text);
    }
};

// No QApplication is created, because only conversion functions are tested.
QTEST_APPLESS_MAIN(TestCodepage)
#include "tst_codepage.moc"
