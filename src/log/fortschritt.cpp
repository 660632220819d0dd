#include "log/fortschritt.h"

#include "log/kreisqsos.h"

#include <QHash>
#include <algorithm>
#include <utility>

namespace {

// The district of the list behind each code's number in the vorrat; a
// code is looked up in the list once, however many QSOs carry it.
class Kreisnummern {
  public:
    Kreisnummern(const QsoListe& qsos, const Kreisliste& liste) : qsos_(qsos), liste_(liste) {}
    int von(Wertvorrat::Kennung code) {
        const auto it = nummern_.constFind(code);
        if (it != nummern_.cend()) return *it;
        const QStringView text = qsos_.werte().text(code);
        return nummern_[code] = text.isEmpty() ? -1 : liste_.nummer(text);
    }

  private:
    const QsoListe& qsos_;
    const Kreisliste& liste_;
    QHash<Wertvorrat::Kennung, int> nummern_;
};

QDate alsdatum(int zahl) {
    return QDate(zahl / 10000, zahl / 100 % 100, zahl % 100);
}

// Whether QSO i has that text in field f; an empty text matches any.
bool passt(const QsoListe& qsos, int i, int f, const QString& text) {
    return text.isEmpty() || qsos.feld(i, f) == text;
}

}  // namespace

std::vector<Fortschrittspunkt> fortschritt(const QsoListe& qsos, const Kreisliste& liste,
                                           const QString& band, const QString& mode) {
    Kreisnummern nummern(qsos, liste);
    std::vector<std::pair<int, int>> erste;  // date as yyyymmdd, district
    for (int i = 0; i < qsos.count(); ++i) {
        if (!passt(qsos, i, Feldnummer::band, band) || !passt(qsos, i, Feldnummer::mode, mode))
            continue;
        const int kreis = nummern.von(qsos.kennung(i, Feldnummer::ldk));
        const int datum = datumszahl(qsos.feld(i, Feldnummer::datum));
        if (kreis >= 0 && alsdatum(datum).isValid()) erste.emplace_back(datum, kreis);
    }
    std::sort(erste.begin(), erste.end());
    std::vector<bool> gearbeitet(size_t(liste.anzahl()), false);
    std::vector<Fortschrittspunkt> punkte;
    int kreise = 0;
    for (const auto& [datum, kreis] : erste) {
        if (gearbeitet[size_t(kreis)]) continue;
        gearbeitet[size_t(kreis)] = true;
        ++kreise;
        if (!punkte.empty() && punkte.back().datum == alsdatum(datum))
            punkte.back().kreise = kreise;
        else
            punkte.push_back({alsdatum(datum), kreise});
    }
    return punkte;
}
