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
    if (nummer(code) >= 0) return;
    const QStringView rest = zeile.sliced(trenner + 1);
    const qsizetype ende = rest.indexOf(u';');
    const QStringView name = ende < 0 ? rest : rest.left(ende);
    if (2 * (kreise_.size() + 1) > plaetze_.size()) wachse();
    kreise_.push_back({texte_.size(), code.size(), name.size()});
    texte_.append(code);
    texte_.append(name);
    plaetze_[platz(code)] = anzahl() - 1;
}

int Kreisliste::nummer(QStringView code) const {
    if (plaetze_.empty()) return -1;
    const size_t maske = plaetze_.size() - 1;
    for (size_t p = qHash(code) & maske;; p = (p + 1) & maske) {
        const int n = plaetze_[p];
        if (n < 0 || this->code(n) == code) return n;
    }
}

// The free place for a code that is not in the table yet.
size_t Kreisliste::platz(QStringView code) const {
    const size_t maske = plaetze_.size() - 1;
    size_t p = qHash(code) & maske;
    while (plaetze_[p] >= 0) p = (p + 1) & maske;
    return p;
}

// At most half the places are taken, so that a search ends soon.
void Kreisliste::wachse() {
    plaetze_.assign(std::max<size_t>(16, 2 * plaetze_.size()), -1);
    for (int n = 0; n < anzahl(); ++n) plaetze_[platz(code(n))] = n;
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
