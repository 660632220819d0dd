#include "log/fortschritt.h"

#include "log/kreisqsos.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int offen = -2;  // not looked at yet

// A value per text of the vorrat, worked out the first time a QSO shows that
// text: the numbers are dense, so a flat table holds them, and a million QSOs
// sharing a few thousand texts look each up once.
template <class Rechnung>
class Jetext {
  public:
    Jetext(const QsoListe& qsos, Rechnung rechnung)
        : qsos_(qsos), rechnung_(rechnung), werte_(size_t(qsos.werte().anzahl()) + 1, offen) {}
    int von(Wertvorrat::Kennung k) {
        int& w = werte_[k];
        if (w == offen) w = rechnung_(qsos_.werte().text(k));
        return w;
    }

  private:
    const QsoListe& qsos_;
    Rechnung rechnung_;
    std::vector<int> werte_;
};

QDate alsdatum(int zahl) {
    return QDate(zahl / 10000, zahl / 100 % 100, zahl % 100);
}

// The date as yyyymmdd, -1 for no date.
int gueltigesdatum(QStringView text) {
    const int zahl = datumszahl(text);
    return alsdatum(zahl).isValid() ? zahl : -1;
}

}  // namespace

// Each district counts from its earliest date: a million QSOs leave a few
// hundred dates to sort.
std::vector<Fortschrittspunkt> fortschritt(const QsoListe& qsos, const Kreisliste& liste,
                                           const QString& band, const QString& mode) {
    Jetext kreise(qsos, [&](QStringView code) { return code.isEmpty() ? -1 : liste.nummer(code); });
    Jetext daten(qsos, gueltigesdatum);
    const Feldfilter aufband(qsos, Feldnummer::band, band);
    const Feldfilter immode(qsos, Feldnummer::mode, mode);
    constexpr int nie = std::numeric_limits<int>::max();
    std::vector<int> erstes(size_t(liste.anzahl()), nie);  // date as yyyymmdd
    for (int i = 0; i < qsos.count(); ++i) {
        if (!aufband.passt(qsos, i) || !immode.passt(qsos, i)) continue;
        const int kreis = kreise.von(qsos.kennung(i, Feldnummer::ldk));
        if (kreis < 0) continue;
        const int datum = daten.von(qsos.kennung(i, Feldnummer::datum));
        if (datum >= 0) erstes[size_t(kreis)] = std::min(erstes[size_t(kreis)], datum);
    }
    std::erase(erstes, nie);
    std::sort(erstes.begin(), erstes.end());
    std::vector<Fortschrittspunkt> punkte;
    for (size_t k = 0; k < erstes.size(); ++k) {
        if (k + 1 < erstes.size() && erstes[k + 1] == erstes[k]) continue;
        punkte.push_back({alsdatum(erstes[k]), int(k + 1)});
    }
    return punkte;
}
