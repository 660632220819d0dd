/*
 * Brings values from other programs' ADIF files into this program's forms, with adif::gelesen
 * applying the reader's own rules first. A missing band falls back to the band of the frequency
 * through a fixed table. USB and LSB are folded into SSB, in the mode or in the submode that
 * stands in for it. A six-digit time loses its seconds before the reader sees it.
 */
#include "adif/fremdwerte.h"

#include "adif/adifwerte.h"
#include "text/auswahllisten.h"

#include <array>

namespace fremd {
namespace {

struct Bandgrenzen {
    double von;
    double bis;
    const char16_t* band;
};

// The amateur bands of the band list, in MHz, as wide as any region has them.
constexpr std::array<Bandgrenzen, 13> bandplan = {{
    {1.8, 2.0, u"160 m"},
    {3.5, 4.0, u"80 m"},
    {7.0, 7.3, u"40 m"},
    {10.1, 10.15, u"30 m"},
    {14.0, 14.35, u"20 m"},
    {18.068, 18.168, u"17 m"},
    {21.0, 21.45, u"15 m"},
    {24.89, 24.99, u"12 m"},
    {28.0, 29.7, u"10 m"},
    {50.0, 54.0, u"6 m"},
    {144.0, 148.0, u"2 m"},
    {420.0, 450.0, u"70 cm"},
    {1240.0, 1300.0, u"23 cm"},
}};

// The text is read as MHz with inclusive bounds, so "14.074" gives "20 m" and "14.35" too.
// Unparsable text or a frequency between bands gives an empty string.
QString bandvonfrequenz(const QString& freq) {
    bool ok = false;
    const double mhz = freq.trimmed().toDouble(&ok);
    if (!ok) return QString();
    for (const Bandgrenzen& g : bandplan)
        if (mhz >= g.von && mhz <= g.bis) return QString::fromUtf16(g.band);
    return QString();
}

}  // namespace

QString band(const QString& band, const QString& freq) {
    if (!band.isEmpty()) return adif::gelesen(adif::band, band);
    return bandvonfrequenz(freq);
}

QString mode(const QString& mode, const QString& submode) {
    const QString m = adif::gelesen(adif::mode, mode);
    const QString s = adif::gelesen(adif::mode, submode);
    if (m == u"USB" || m == u"LSB") return QStringLiteral("SSB");
    // The submode is used only when the mode is not in the mode list and the submode is not empty.
    if (modes().contains(m) || s.isEmpty()) return m;
    return s == u"USB" || s == u"LSB" ? QStringLiteral("SSB") : s;
}

QString datum(const QString& datum) {
    return adif::gelesen(adif::datum, datum);
}

QString zeit(const QString& zeit) {
    // Only a six-character value that begins with a digit is cut, so "093015" goes on as "0930".
    // Any other length passes unchanged.
    const bool sekunden = zeit.size() == 6 && zeit.front().isDigit();
    return adif::gelesen(adif::zeit, sekunden ? zeit.left(4) : zeit);
}

}  // namespace fremd
