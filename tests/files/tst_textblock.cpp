#include "files/textblock.h"

#include <QTest>
#include <vector>

namespace {

QString neu(Textblock& block, const QString& text) {
    return block.neu(text.size(), [&](QChar* z) {
        for (qsizetype i = 0; i < text.size(); ++i) z[i] = text[i];
    });
}

QString probe(int i) {
    return QStringLiteral("DL%1X").arg(i);
}

}  // namespace

class TestTextblock : public QObject {
    Q_OBJECT
  private slots:
    // Over many blocks, and past the block that made them: every text stays
    // as it was written and ends in a NUL for those who read it so.
    void texteUeberlebenIhrenBlock() {
        std::vector<QString> texte;
        {
            Textblock block;
            for (int i = 0; i < 50000; ++i) texte.push_back(neu(block, probe(i)));
            texte.push_back(neu(block, QString(100000, u'a')));
            texte.push_back(neu(block, QString()));
        }
        for (int i = 0; i < 50000; ++i) {
            QCOMPARE(texte[static_cast<size_t>(i)], probe(i));
            const char16_t* roh =
                reinterpret_cast<const char16_t*>(texte[static_cast<size_t>(i)].utf16());
            QCOMPARE(roh[texte[static_cast<size_t>(i)].size()], u'\0');
        }
        QCOMPARE(texte[50000], QString(100000, u'a'));
        QVERIFY(texte[50001].isEmpty());
    }

    // Changing one text, in every way a QString changes, touches no other
    // text of its block: neither while the block is shared nor once the text
    // is the last one left in it.
    void aendernTrifftNurDenText_data() {
        QTest::addColumn<bool>("allein");  // the other texts are gone first
        QTest::newRow("Block geteilt") << false;
        QTest::newRow("letzter Text im Block") << true;
    }
    void aendernTrifftNurDenText() {
        QFETCH(bool, allein);
        std::vector<QString> texte;
        {
            Textblock block;
            for (int i = 0; i < 3; ++i) texte.push_back(neu(block, probe(i)));
        }
        QString mitte = texte[1];
        if (allein) texte.clear();
        mitte.append(QStringLiteral(" lang angehängt, länger als der Rest des Blocks"));
        mitte.prepend(u'>');
        mitte[1] = u'd';
        mitte.replace(0, 1, QStringLiteral("<<"));
        QCOMPARE(mitte, "<<dL1X lang angehängt, länger als der Rest des Blocks");
        if (!allein) {
            QCOMPARE(texte[0], probe(0));
            QCOMPARE(texte[1], probe(1));
            QCOMPARE(texte[2], probe(2));
        }
    }
};

QTEST_APPLESS_MAIN(TestTextblock)
#include "tst_textblock.moc"
