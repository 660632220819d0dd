/*
 * Checks the UTF-8 handling of the utf8 module. mitmehrbyte decides from the bytes, and from
 * whether more data may follow (offen), whether they are to be read as UTF-8. dekodiert decodes
 * UTF-8, and each byte that is not part of a valid sequence becomes the code page's character for
 * that byte. The rows for mitmehrbyte trace the counting rule case by case, and the rows for
 * dekodiert cover the kinds of invalid sequence.
 */
#include "text/utf8.h"

#include <QTest>

class TestUtf8 : public QObject {
    Q_OBJECT
  private slots:
    void mitmehrbyte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<bool>("utf8");
        // Pure ASCII is not counted as UTF-8, because it holds no multi-byte sequence to count.
        QTest::newRow("nur ASCII") << QByteArray("<CALL:4>DL1A <EOR>") << false << false;
        QTest::newRow("Umlaute in UTF-8") << QByteArray(
                                                 "L\xC3\xBC"
                                                 "beck M\xC3\xBCnchen")
                                          << false << true;
        QTest::newRow("Umlaute der Codepage") << QByteArray(
                                                     "L\xFC"
                                                     "beck M\xFCnchen")
                                              << false << false;
        // Two valid sequences against one byte outside UTF-8 still give true.
        QTest::newRow("UTF-8 mit einem fremden Byte") << QByteArray(
                                                             "L\xC3\xBC"
                                                             "beck M\xC3\xBCnchen K\xF6ln")
                                                      << false << true;
        // One valid sequence against one foreign byte gives false, so a tie is decided against
        // UTF-8.
        QTest::newRow("so viele fremde wie UTF-8") << QByteArray(
                                                          "L\xC3\xBC"
                                                          "beck K\xF6ln")
                                                   << false << false;
        // With offen set, an incomplete sequence at the end counts as cut off by the read rather
        // than as foreign, so the single valid sequence decides.
        QTest::newRow("abgeschnitten, Lesen brach ab") << QByteArray(
                                                              "L\xC3\xBC"
                                                              "beck \xC3")
                                                       << true << true;
        // At the file's end (offen false), the cut sequence counts against UTF-8, and the result
        // is false.
        QTest::newRow("abgeschnitten am Dateiende") << QByteArray(
                                                           "L\xC3\xBC"
                                                           "beck \xE2\x82")
                                                    << false << false;
    }
    void mitmehrbyte() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, offen);
        QFETCH(bool, utf8);
        QCOMPARE(utf8::mitmehrbyte(bytes, offen), utf8);
    }

    void dekodiert_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // A line of plain ASCII longer than eight bytes must come back unchanged.
        QTest::newRow("ASCII über acht Bytes") << QByteArray("<CALL:6>DL1ABC") << "<CALL:6>DL1ABC";
        QTest::newRow("zwei, drei und vier Bytes")
            << QByteArray("\xC3\xBC\xE2\x82\xAC\xF0\x9F\x93\xBB") << QStringLiteral("ü€📻");
        // The valid prefix "K" is decoded as UTF-8. Each byte that starts no valid sequence is
        // replaced by its code page character, and the ASCII around it is kept.
        QTest::newRow("fremdes Byte als Zeichen der Codepage")
            << QByteArray("K\xF6ln \x80") << QStringLiteral("Köln €");
        // An overlong form, an encoded surrogate and a value above U+10FFFF are rejected as whole
        // sequences. Each of their bytes then becomes one code page character, so the three bytes
        // of the surrogate row give three characters.
        QTest::newRow("überlange Form") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
        QTest::newRow("Surrogat in UTF-8")
            << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€");
        QTest::newRow("über U+10FFFF")
            << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("ô\u0090€€");
        // Two leftover bytes of an unfinished sequence become two code page characters, not one
        // replacement character.
        QTest::newRow("abgeschnitten am Ende")
            << QByteArray("ab\xE2\x82") << QStringLiteral("abâ‚");
    }
    void dekodiert() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(utf8::dekodiert(bytes), text);
    }
};

// No QApplication is created, because only byte and text functions are tested.
QTEST_APPLESS_MAIN(TestUtf8)
#include "tst_utf8.moc"
