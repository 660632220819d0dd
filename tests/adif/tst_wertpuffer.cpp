#include "adif/wertpuffer.h"

#include <QTest>
#include <string>

using adif::Wert;
using adif::Wertpuffer;

namespace {

// Looks the key up; the value, when it had to be worked out, is the key
// itself with a mark, so that a hit on the wrong entry shows.
template <class C>
QString hole(Wertpuffer<C>& puffer, const std::basic_string<C>& schluessel, int& gerechnet) {
    const auto n = static_cast<qsizetype>(schluessel.size());
    const Wert& w = puffer.hole(schluessel.data(), n, [&] {
        ++gerechnet;
        QString text;
        for (const C c : schluessel) text += QChar(static_cast<char16_t>(c));
        return Wert{text + u'*', true};
    });
    return w.text;
}

// Every length up to well beyond the part of a key that its entry keeps,
// and every place in it: a key that differs in one character is another.
template <class C>
void jedeStelleZaehlt() {
    Wertpuffer<C> puffer(100000);
    std::vector<std::basic_string<C>> schluessel;
    for (size_t laenge = 0; laenge <= 40; ++laenge) {
        const std::basic_string<C> grund(laenge, C('a'));
        schluessel.push_back(grund);
        for (size_t stelle = 0; stelle < laenge; ++stelle) {
            std::basic_string<C> anders = grund;
            anders[stelle] = C('b');
            schluessel.push_back(anders);
        }
    }
    int gerechnet = 0;
    for (const auto& s : schluessel) hole(puffer, s, gerechnet);
    QCOMPARE(gerechnet, static_cast<int>(schluessel.size()));
    // The second round finds each one, and finds it right.
    for (const auto& s : schluessel) {
        QString erwartet;
        for (const C c : s) erwartet += QChar(static_cast<char16_t>(c));
        QCOMPARE(hole(puffer, s, gerechnet), erwartet + u'*');
    }
    QCOMPARE(gerechnet, static_cast<int>(schluessel.size()));
}

}  // namespace

class TestWertpuffer : public QObject {
    Q_OBJECT
  private slots:
    void jedeStelleZaehltBytes() { jedeStelleZaehlt<char>(); }
    void jedeStelleZaehltUtf16() { jedeStelleZaehlt<char16_t>(); }

    // Past the most values it keeps, values are still right, only no
    // longer kept; without room it keeps none.
    void vollerPufferRechnetWeiter_data() {
        QTest::addColumn<int>("hoechstens");
        QTest::addColumn<int>("zweiterunde");  // worked out again in the second round
        QTest::newRow("Platz für alle") << 100 << 0;
        QTest::newRow("Platz für 8") << 8 << 92;
        QTest::newRow("kein Platz") << 0 << 100;
    }
    void vollerPufferRechnetWeiter() {
        QFETCH(int, hoechstens);
        QFETCH(int, zweiterunde);
        Wertpuffer<char> puffer(static_cast<size_t>(hoechstens));
        int gerechnet = 0;
        for (int runde = 0; runde < 2; ++runde)
            for (int i = 0; i < 100; ++i) {
                const std::string s = "Wert " + std::to_string(i);
                QCOMPARE(hole(puffer, s, gerechnet), QString::fromStdString(s) + u'*');
            }
        QCOMPARE(gerechnet, 100 + zweiterunde);
    }

    // The reader hands keys in a block of the file that the next block
    // overwrites: what the puffer keeps stays right after that.
    void schluesselUeberlebtDenBlock() {
        Wertpuffer<char> puffer(100);
        int gerechnet = 0;
        std::vector<std::string> schluessel;
        for (const size_t laenge : {5, 16, 17, 24, 40})
            schluessel.push_back(std::string(laenge - 1, 'a') + 'z');
        std::string block;
        for (const auto& s : schluessel) {
            block = s;
            hole(puffer, block, gerechnet);
            block.assign(block.size(), 'b');
        }
        QCOMPARE(gerechnet, 5);
        for (const auto& s : schluessel) {
            QCOMPARE(hole(puffer, s, gerechnet), QString::fromStdString(s) + u'*');
            const std::string ueberschrieben(s.size(), 'b');
            QCOMPARE(hole(puffer, ueberschrieben, gerechnet),
                     QString::fromStdString(ueberschrieben) + u'*');
        }
        QCOMPARE(gerechnet, 10);
    }
};

QTEST_APPLESS_MAIN(TestWertpuffer)
#include "tst_wertpuffer.moc"
