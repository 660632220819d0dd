#include "log/kreisindex.h"

#include "log/fehler.h"
#include "log/kreisqsos.h"

#include <algorithm>

namespace {

// A district, band and mode by their numbers in the list's vorrat: equal
// texts have one number, so a reading of the whole list hashes no text.
struct Dreier {
    Wertvorrat::Kennung ldk;
    Wertvorrat::Kennung band;
    Wertvorrat::Kennung mode;
    bool operator==(const Dreier&) const = default;
};

// The band-mode pairs found so far, numbered in the order found: a flat
// table with a place for each, at most half full, since a reading of a
// million QSOs looks a triple up for each and finds a few thousand.
class Paartafel {
  public:
    // The number of the triple; a new one gets neue, and neu says so.
    int nummer(const Dreier& d, int neue, bool& neu) {
        if (2 * (belegt_ + 1) > plaetze_.size()) wachse();
        for (size_t i = streu(d);; i = (i + 1) & (plaetze_.size() - 1)) {
            Platz& p = plaetze_[i];
            neu = p.nummer < 0;
            if (neu) {
                p = {d, neue};
                ++belegt_;
            }
            if (neu || p.dreier == d) return p.nummer;
        }
    }

  private:
    struct Platz {
        Dreier dreier{};
        int nummer = -1;
    };
    size_t streu(const Dreier& d) const {
        const quint64 h = (quint64(d.ldk) * 0x9E3779B97F4A7C15u) ^
                          (quint64(d.band) * 0xC2B2AE3D27D4EB4Fu) ^
                          (quint64(d.mode) * 0x165667B19E3779F9u);
        return size_t(h ^ (h >> 29)) & (plaetze_.size() - 1);
    }
    void wachse() {
        std::vector<Platz> alt(std::max<size_t>(64, 2 * plaetze_.size()));
        alt.swap(plaetze_);
        belegt_ = 0;
        bool neu = false;
        for (const Platz& p : alt)
            if (p.nummer >= 0) nummer(p.dreier, p.nummer, neu);
    }

    std::vector<Platz> plaetze_;
    size_t belegt_ = 0;
};

Dreier dreiervon(const QsoListe& qsos, int i) {
    return {qsos.kennung(i, Feldnummer::ldk), qsos.kennung(i, Feldnummer::band),
            qsos.kennung(i, Feldnummer::mode)};
}

std::vector<Kreispaar>::iterator suche(std::vector<Kreispaar>& paare, const TQSO& qso) {
    return std::find_if(paare.begin(), paare.end(), [&](const Kreispaar& p) {
        return p.band == qso.band && p.mode == qso.mode;
    });
}

bool gleichepaar(const TQSO& a, const TQSO& b) {
    return a.ldk == b.ldk && a.band == b.band && a.mode == b.mode;
}

}  // namespace

void Kreisindex::baue() {
    kreise_.clear();
    Paartafel tafel;  // numbers into paare
    std::vector<Kreispaar> paare;
    std::vector<QString> ldk;
    for (int i = 0; i < qsos_.count(); ++i) {
        bool neu = false;
        const int p = tafel.nummer(dreiervon(qsos_, i), int(paare.size()), neu);
        if (neu) {
            paare.push_back({qsos_.feld(i, Feldnummer::band).toString(),
                             qsos_.feld(i, Feldnummer::mode).toString(), i, 0});
            ldk.push_back(qsos_.feld(i, Feldnummer::ldk).toString());
        }
        ++paare[size_t(p)].anzahl;
    }
    for (size_t p = 0; p < paare.size(); ++p) kreise_[ldk[p]].push_back(std::move(paare[p]));
}

void Kreisindex::aendere(const Logaenderung& a) {
    switch (a.art) {
        case Aenderung::neu:
            return nimm(a.qso, a.index);
        case Aenderung::geaendert:
            if (gleichepaar(a.qso, a.vorher)) return;
            // The new QSO stands at index already: the next of the old pair
            // can only come behind it.
            gib(a.vorher, a.index, a.index + 1);
            return nimm(a.qso, a.index);
        case Aenderung::geloescht:
            for (auto it = kreise_.begin(); it != kreise_.end(); ++it)
                for (Kreispaar& p : it.value())
                    if (p.erster > a.index) --p.erster;
            return gib(a.qso, a.index, a.index);
    }
    throw Bereichsfehler();
}

const std::vector<Kreispaar>& Kreisindex::paare(const QString& code) const {
    static const std::vector<Kreispaar> keine;
    const auto it = kreise_.constFind(code);
    return it == kreise_.cend() ? keine : *it;
}

void Kreisindex::nimm(const TQSO& qso, int index) {
    std::vector<Kreispaar>& paare = kreise_[qso.ldk];
    const auto p = suche(paare, qso);
    if (p == paare.end()) {
        paare.push_back({qso.band, qso.mode, index, 1});
        return;
    }
    ++p->anzahl;
    p->erster = std::min(p->erster, index);
}

// The QSO has left its place war in the list; ab is where a later QSO of
// the same pair may stand now.
void Kreisindex::gib(const TQSO& qso, int war, int ab) {
    const auto kreis = kreise_.find(qso.ldk);
    if (kreis == kreise_.end()) throw Bereichsfehler();
    std::vector<Kreispaar>& paare = *kreis;
    const auto p = suche(paare, qso);
    if (p == paare.end()) throw Bereichsfehler();
    if (--p->anzahl > 0) {
        if (p->erster == war) p->erster = naechster(qso.ldk, *p, ab);
        return;
    }
    paare.erase(p);
    if (paare.empty()) kreise_.erase(kreis);
}

int Kreisindex::naechster(const QString& ldk, const Kreispaar& paar, int ab) const {
    const int i = erstesqso(qsos_, ldk, paar.band, paar.mode, ab);
    // The count says there is one more: the index has missed a change.
    if (i < 0) throw Bereichsfehler();
    return i;
}
