#include "log/wertvorrat.h"

#include <QTest>
#include <vector>

namespace {

QString probe(int i) {
    return QStringLiteral("DL%1X").arg(i);
}

}  // namespace

class TestWertvorrat : public QObject {
    Q_OBJECT
  private slots:
    // Over many blocks, a table that grew many times, a first text longer
    // than the first block and texts long enough for a block of their own:
    // equal texts get one number, different ones different numbers, and a
    // view taken early still shows its text.
    void gleicheTexteEineNummer() {
        Wertvorrat v;
        std::vector<Wertvorrat::Kennung> nummern;
        const QString mittel(1000, u'm');
        const QString lang(100000, u'a');
        const QString laenger = lang + u'b';
        const Wertvorrat::Kennung kmittel = v.nimm(mittel);
        const Wertvorrat::Kennung k0 = v.nimm(probe(0));
        const QStringView frueh = v.text(k0);
        for (int i = 0; i < 50000; ++i) nummern.push_back(v.nimm(probe(i)));
        const Wertvorrat::Kennung klang = v.nimm(lang);
        const Wertvorrat::Kennung klaenger = v.nimm(laenger);
        QCOMPARE(v.anzahl(), 50003);
        for (int i = 0; i < 50000; ++i) {
            QCOMPARE(v.nimm(probe(i)), nummern[size_t(i)]);
            QCOMPARE(v.text(nummern[size_t(i)]), probe(i));
        }
        QCOMPARE(nummern[0], k0);
        QCOMPARE(frueh, probe(0));
        QCOMPARE(v.nimm(QString(lang)), klang);
        QVERIFY(klang != klaenger);
        QCOMPARE(v.text(klang), lang);
        QCOMPARE(v.text(klaenger), laenger);
        QCOMPARE(v.text(kmittel), mittel);
        QCOMPARE(v.anzahl(), 50003);
    }

    // A text written in place and found to be there already leaves nothing
    // behind: the next new text is not spoiled by it.
    void doppeltGeschriebenLaesstNichtsZurueck() {
        Wertvorrat v;
        const Wertvorrat::Kennung a = v.nimm(u"Bonn");
        const Wertvorrat::Kennung b = v.nimm(4, [](char16_t* z) {
            const char16_t t[] = u"Bonn";
            std::copy(t, t + 4, z);
        });
        QCOMPARE(b, a);
        const Wertvorrat::Kennung c = v.nimm(u"Kiel");
        QCOMPARE(v.text(a), u"Bonn");
        QCOMPARE(v.text(c), u"Kiel");
        QCOMPARE(v.anzahl(), 2);
    }

    // A call sign taken without a look for its equal must never stand in
    // for the district of the same text, not even after the table grew:
    // the repeat test compares districts by their numbers.
    void ohneAbgleichNieGefunden() {
        Wertvorrat v;
        const auto schreibe = [](const QString& t) {
            return [t](char16_t* z) { std::copy(t.utf16(), t.utf16() + t.size(), z); };
        };
        const Wertvorrat::Kennung call = v.neu(3, schreibe("K01"));
        const Wertvorrat::Kennung ldk = v.nimm(u"K01");
        QVERIFY(call != ldk);
        for (int i = 0; i < 5000; ++i) v.nimm(probe(i));
        QCOMPARE(v.finde(u"K01"), ldk);
        QCOMPARE(v.nimm(u"K01"), ldk);
        QCOMPARE(v.text(call), u"K01");
        QCOMPARE(v.neu(3, schreibe("K01")) == call, false);
    }

    void findeNimmtNichtsAuf_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("da");
        QTest::newRow("da") << "20 m" << true;
        QTest::newRow("leer") << "" << true;
        QTest::newRow("nur Anfang") << "20" << false;
        QTest::newRow("anders") << "40 m" << false;
    }
    void findeNimmtNichtsAuf() {
        QFETCH(QString, text);
        QFETCH(bool, da);
        Wertvorrat v;
        v.nimm(u"20 m");
        v.nimm(u"SSB");
        const auto k = v.finde(text);
        QCOMPARE(k.has_value(), da);
        if (da) QCOMPARE(v.text(*k), text);
        QCOMPARE(v.anzahl(), 2);
    }
};

QTEST_APPLESS_MAIN(TestWertvorrat)
#include "tst_wertvorrat.moc"
