#include "check/normalisierer.h"

#include "check/uhr.h"
#include "log/fehler.h"
#include "text/anfaenge.h"
#include "text/codepage.h"

#include <QList>
#include <optional>

namespace {

// The longest 8-bit copy that the date and time fields keep.
constexpr qsizetype kopielaenge = 255;
// The longest place name that gets capital initials.
constexpr qsizetype standortlaenge = 256;

QByteArray kopie(const QString& feldtext) {
    return codepage::zuansi(feldtext).left(kopielaenge);
}

// Positions (from 1) of all points of the text.
QList<qsizetype> punkte(const QByteArray& t) {
    QList<qsizetype> stellen;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t.at(i) == '.') stellen.append(i + 1);
    return stellen;
}

// Character k, and characters k to m, counted from 1.
struct Stellen {
    const QByteArray& t;
    QByteArray operator()(qsizetype k) const { return t.mid(k - 1, 1); }
    QByteArray operator()(qsizetype k, qsizetype m) const { return t.mid(k - 1, m - k + 1); }
};

// A one-digit day or month with a typed point behind it: the positional rows
// below would cut 1.2. into 01.2..yyyy and 1.2.2023 into 1.2.202023, and know
// no nine-character form at all, so these forms are completed by where their
// points stand.
std::optional<QByteArray> punktform(const QByteArray& t, const QByteArray& jahr) {
    const Stellen c{t};
    const QList<qsizetype> p = punkte(t);
    using P = QList<qsizetype>;
    if (t.size() == 8 && p == P{2, 4}) return "0" + c(1) + ".0" + c(3) + "." + c(5, 8);
    if (t.size() == 9 && p == P{2, 5}) return "0" + c(1) + "." + c(3, 4) + "." + c(6, 9);
    if (t.size() == 9 && p == P{3, 5}) return c(1, 2) + ".0" + c(4) + "." + c(6, 9);
    if (t.size() == 4 && p == P{2, 4}) return "0" + c(1) + ".0" + c(3) + "." + jahr;
    if (t.size() == 5 && p == P{2, 5}) return "0" + c(1) + "." + c(3, 4) + "." + jahr;
    if (t.size() == 5 && p == P{3, 5}) return c(1, 2) + ".0" + c(4) + "." + jahr;
    return std::nullopt;
}

// The typed forms by length and by the position of the first point; none
// tests for digits. A two-digit year below "5" in its first character lies in
// the current century, any other in the 1900s.
std::optional<QByteArray> datumszeile(const QByteArray& t, const QByteArray& jahr) {
    const Stellen c{t};
    const auto jh = [&](qsizetype k) {
        return static_cast<unsigned char>(t.at(k - 1)) > '4' ? QByteArray("19") : jahr.left(2);
    };
    const qsizetype p = t.indexOf('.') + 1;
    switch (t.size()) {
        case 2:
            return "0" + c(1) + ".0" + c(2) + "." + jahr;
        case 3:
            if (p == 0) return c(1, 2) + ".0" + c(3) + "." + jahr;
            return "0" + c(1) + ".0" + c(3) + "." + jahr;
        case 4:
            if (p == 0) return c(1, 2) + "." + c(3, 4) + "." + jahr;
            if (p == 2) return "0" + c(1) + "." + c(3, 4) + "." + jahr;
            return c(1, 2) + ".0" + c(4) + "." + jahr;
        case 5:
            if (p != 0) return c(1, 5) + "." + jahr;
            return c(1, 2) + ".0" + c(3) + "." + jh(4) + c(4, 5);
        case 6:
            if (p == 3) return c(1, 6) + jahr;
            if (p == 2) return "0" + c(1, 2) + "0" + c(3, 4) + jh(5) + c(5, 6);
            return c(1, 2) + "." + c(3, 4) + "." + jh(5) + c(5, 6);
        case 7:
            if (p == 3) return c(1, 3) + "0" + c(4, 5) + jh(6) + c(6, 7);
            if (p == 2) return "0" + c(1, 5) + jh(6) + c(6, 7);
            return std::nullopt;
        case 8:
            if (p != 0) return c(1, 6) + jh(7) + c(7, 8);
            return c(1, 2) + "." + c(3, 4) + "." + c(5, 8);
        default:
            return std::nullopt;
    }
}

// What the check takes for a date; a completion that misses this would be
// stored broken, so the text is better left for the check to refuse.
bool istdatum(const QByteArray& t) {
    return t.size() == 10 && punkte(t) == QList<qsizetype>{3, 6};
}

bool istzeit(const QByteArray& t) {
    return t.size() == 5 && t.at(2) == ':' && t.count(':') == 1 && !t.contains('.');
}

std::optional<QByteArray> zeitzeile(const QByteArray& t) {
    const Stellen c{t};
    const bool trenner = t.contains(':') || t.contains('.');
    if (t.size() == 4 && !trenner) return c(1, 2) + ":" + c(3, 4);
    if (t.size() == 4) return "0" + c(1) + ":" + c(3, 4);
    if (t.size() == 3 && !t.contains(':')) return "0" + c(1) + ":" + c(2, 3);
    return std::nullopt;
}

}  // namespace

QString heutestring(const QString& bild) {
    const QDate heute = uhr::heute();
    const auto zahl = [](int wert, int stellen) {
        return QString::number(wert).rightJustified(stellen, u'0');
    };
    QString text;
    for (qsizetype i = 0; i < bild.size();) {
        const QStringView rest = QStringView(bild).mid(i);
        if (rest.startsWith(u"yyyy")) {
            text += zahl(heute.year(), 4);
            i += 4;
        } else if (rest.startsWith(u"dd")) {
            text += zahl(heute.day(), 2);
            i += 2;
        } else if (rest.startsWith(u"mm")) {
            text += zahl(heute.month(), 2);
            i += 2;
        } else {
            text += bild.at(i++);
        }
    }
    return text;
}

QString datumkomplett(const QString& feldtext) {
    QByteArray t = kopie(feldtext);
    const QByteArray jahr = codepage::zuansi(heutestring(QStringLiteral("dd.mm.yyyy")).mid(6, 4));
    std::optional<QByteArray> fertig = punktform(t, jahr);
    if (!fertig) fertig = datumszeile(t, jahr);
    if (fertig && istdatum(*fertig)) t = *fertig;
    return codepage::ausansi(t);
}

QString zeitkomplett(const QString& feldtext) {
    QByteArray t = kopie(feldtext);
    const std::optional<QByteArray> fertig = zeitzeile(t);
    if (fertig && istzeit(*fertig)) t = *fertig;
    return codepage::ausansi(t);
}

QByteArray wortanfaenge(const QByteArray& text) {
    if (text.size() > standortlaenge) throw Bereichsfehler();
    return grossanfaenge(text);
}

QString standortkomplett(const QString& feldtext) {
    return codepage::ausansi(wortanfaenge(codepage::zuansi(feldtext)));
}
