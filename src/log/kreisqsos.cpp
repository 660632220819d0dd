/*
 * Lists or finds the QSOs of one district, band and mode by comparing vorrat numbers inside the
 * loops, never texts. Each text is looked up once beforehand. Date and time texts become numbers
 * whose order is their order in time.
 */
#include "log/kreisqsos.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

int zahl(QStringView text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    // A text that is no number, or a negative one, gives -1, which the callers read as a text of
    // the wrong form.
    return ok && n >= 0 ? n : -1;
}

// hhmm; 0 for a text of another form.
int zeitzahl(QStringView zeit) {
    if (zeit.size() != 5 || zeit[2] != u':') return 0;
    const int h = zahl(zeit.first(2));
    const int m = zahl(zeit.sliced(3));
    // "14:05" gives 14*100+5 = 1405.
    return h < 0 || m < 0 ? 0 : h * 100 + m;
}

}  // namespace

int datumszahl(QStringView datum) {
    if (datum.size() != 10 || datum[2] != u'.' || datum[5] != u'.') return 0;
    const int t = zahl(datum.first(2));
    const int m = zahl(datum.sliced(3, 2));
    const int j = zahl(datum.sliced(6));
    // "03.04.2021" gives (2021*100+4)*100+3 = 20210403, so comparing the numbers compares the
    // dates.
    return t < 0 || m < 0 || j < 0 ? 0 : (j * 100 + m) * 100 + t;
}

// Equal texts have one number in the list's vorrat: a text it does not hold
// is in no QSO, and the QSOs are compared by numbers alone.
int erstesqso(const QsoListe& qsos, QStringView code, QStringView band, QStringView mode, int ab) {
    const auto l = qsos.werte().finde(code);
    const auto b = qsos.werte().finde(band);
    const auto m = qsos.werte().finde(mode);
    if (!l || !b || !m) return -1;
    for (int i = ab; i < qsos.count(); ++i)
        if (qsos.kennung(i, Feldnummer::ldk) == *l && qsos.kennung(i, Feldnummer::band) == *b &&
            qsos.kennung(i, Feldnummer::mode) == *m)
            return i;
    return -1;
}

std::vector<int> kreisqsos(const QsoListe& qsos, const QString& code, const QString& band,
                           const QString& mode) {
    const auto l = qsos.werte().finde(code);
    const Feldfilter aufband(qsos, Feldnummer::band, band);
    const Feldfilter immode(qsos, Feldnummer::mode, mode);
    // A code the vorrat does not hold is in no QSO, so the listing is empty.
    if (!l) return {};
    std::vector<std::pair<qint64, int>> treffer;
    for (int i = 0; i < qsos.count(); ++i) {
        if (qsos.kennung(i, Feldnummer::ldk) != *l) continue;
        if (!aufband.passt(qsos, i) || !immode.passt(qsos, i)) continue;
        // The date times 10000 plus hhmm: 20210403 and 1405 give 202104031405, which is beyond
        // int, hence qint64.
        const qint64 wann = qint64(datumszahl(qsos.feld(i, Feldnummer::datum))) * 10000 +
                            zeitzahl(qsos.feld(i, Feldnummer::zeit));
        treffer.emplace_back(wann, i);
    }
    // Descending on the whole pair, so QSOs with equal times come out with the larger list index
    // first.
    std::sort(treffer.begin(), treffer.end(), std::greater<>());
    std::vector<int> indizes;
    indizes.reserve(treffer.size());
    for (const auto& [wann, i] : treffer) indizes.push_back(i);
    return indizes;
}
