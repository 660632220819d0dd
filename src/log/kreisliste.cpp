#include "log/kreisliste.h"

#include <QHash>

Kreisliste::Kreisliste(const QStringList& zeilen) {
    for (const QString& zeile : zeilen) nimm(zeile);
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

QStringView Kreisliste::code(int n) const {
    const Kreis& k = kreise_[static_cast<size_t>(n)];
    return QStringView(texte_).sliced(k.anfang, k.codelaenge);
}

QStringView Kreisliste::name(int n) const {
    const Kreis& k = kreise_[static_cast<size_t>(n)];
    return QStringView(texte_).sliced(k.anfang + k.codelaenge, k.namelaenge);
}

bool Kreisliste::operator==(const Kreisliste& andere) const {
    if (anzahl() != andere.anzahl() || zeilen_ != andere.zeilen_ || ohnecode_ != andere.ohnecode_)
        return false;
    for (int n = 0; n < anzahl(); ++n)
        if (code(n) != andere.code(n) || name(n) != andere.name(n)) return false;
    return true;
}
