#include "log/kreisindex.h"

#include "log/fehler.h"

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

size_t qHash(const Dreier& d, size_t saat = 0) {
    return qHashMulti(saat, d.ldk, d.band, d.mode);
}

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
    QHash<Dreier, int> stelle;  // into paare
    std::vector<Kreispaar> paare;
    std::vector<QString> ldk;
    for (int i = 0; i < qsos_.count(); ++i) {
        const auto it = stelle.constFind(dreiervon(qsos_, i));
        const int p = it == stelle.cend() ? int(paare.size()) : *it;
        if (p == int(paare.size())) {
            stelle.insert(dreiervon(qsos_, i), p);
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
    const auto l = qsos_.werte().finde(ldk);
    const auto b = qsos_.werte().finde(paar.band);
    const auto m = qsos_.werte().finde(paar.mode);
    if (l && b && m)
        for (int i = ab; i < qsos_.count(); ++i)
            if (dreiervon(qsos_, i) == Dreier{*l, *b, *m}) return i;
    // The count says there is one more: the index has missed a change.
    throw Bereichsfehler();
}
