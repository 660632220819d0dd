#include "log/kreisliste.h"

#include <QHash>
#include <algorithm>
#include <string_view>
#include <utility>

Kreisliste::Kreisliste(const QStringList& zeilen) {
    for (const QString& zeile : zeilen) nimm(zeile);
    ordne();
}

void Kreisliste::nimm(QStringView zeile) {
    ++zeilen_;
    const qsizetype trenner = zeile.indexOf(u';');
    if (trenner <= 0) {
        ohnecode_ = true;
        return;
    }
    const QStringView code = zeile.left(trenner);
    const size_t streu = qHash(code);
    if (suche(code, streu) >= 0) return;
    const QStringView rest = zeile.sliced(trenner + 1);
    const qsizetype ende = rest.indexOf(u';');
    const QStringView name = ende < 0 ? rest : rest.left(ende);
    if (2 * (kreise_.size() + 1) > plaetze_.size()) wachse();
    kreise_.push_back({texte_.size(), code.size(), name.size()});
    texte_.append(code);
    texte_.append(name);
    lege({anzahl() - 1, quint32(streu)});
}

int Kreisliste::nummer(QStringView code) const {
    return suche(code, qHash(code));
}

// A place's own part of the hash spares the text of most other codes that
// the search passes.
int Kreisliste::suche(QStringView code, size_t streu) const {
    if (plaetze_.empty()) return -1;
    const size_t maske = plaetze_.size() - 1;
    for (size_t p = streu & maske;; p = (p + 1) & maske) {
        const Platz& platz = plaetze_[p];
        if (platz.kreis < 0) return -1;
        if (platz.streu == quint32(streu) && this->code(platz.kreis) == code) return platz.kreis;
    }
}

void Kreisliste::lege(Platz neu) {
    const size_t maske = plaetze_.size() - 1;
    size_t p = neu.streu & maske;
    while (plaetze_[p].kreis >= 0) p = (p + 1) & maske;
    plaetze_[p] = neu;
}

// At most half the places are taken, so that a search ends soon. The
// places keep their codes' hashes, so that growing reads no code. The
// table has at most 2^31 places, which the hash's low 32 bits address.
void Kreisliste::wachse() {
    std::vector<Platz> alt(std::max<size_t>(16, 2 * plaetze_.size()));
    alt.swap(plaetze_);
    for (const Platz& platz : alt)
        if (platz.kreis >= 0) lege(platz);
}

bool Kreisliste::operator==(const Kreisliste& andere) const {
    if (anzahl() != andere.anzahl() || zeilen_ != andere.zeilen_ || ohnecode_ != andere.ohnecode_)
        return false;
    for (int n = 0; n < anzahl(); ++n)
        if (code(n) != andere.code(n) || name(n) != andere.name(n)) return false;
    return true;
}

// By code units, as QString compares; the standard view compares them
// inline, which sorts a million codes in a fraction of Qt's time.
void Kreisliste::ordne() const {
    std::vector<std::pair<std::u16string_view, int>> folge;
    folge.reserve(kreise_.size());
    for (int n = 0; n < anzahl(); ++n) {
        const QStringView c = code(n);
        folge.emplace_back(std::u16string_view(c.utf16(), size_t(c.size())), n);
    }
    std::sort(folge.begin(), folge.end());
    raenge_.assign(folge.size(), 0);
    for (size_t i = 0; i < folge.size(); ++i) raenge_[size_t(folge[i].second)] = int(i);
}
