#include "log/wertvorrat.h"

#include "plattform/grossseiten.h"

#include <cstring>

namespace {

quint64 mische(quint64 h, quint64 wort) {
    h = (h ^ wort) * 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 29);
}

// Most texts are a few characters long, where Qt's string hash costs more
// than the rest of taking the text in: eight bytes a step, the last step
// overlapping the one before.
size_t streuwert(QStringView text) {
    const auto* b = reinterpret_cast<const unsigned char*>(text.utf16());
    const size_t n = size_t(text.size()) * sizeof(char16_t);
    const auto wort = [&](size_t stelle) {
        quint64 w;
        std::memcpy(&w, b + stelle, sizeof w);
        return w;
    };
    quint64 h = n;
    if (n < 8) {
        quint64 w = 0;
        std::memcpy(&w, b, n);
        h = mische(h, w);
    } else {
        for (size_t i = 0; i + 8 < n; i += 8) h = mische(h, wort(i));
        h = mische(h, wort(n - 8));
    }
    h ^= h >> 32;
    h *= 0xFF51AFD7ED558CCDULL;
    return size_t(h ^ (h >> 29));
}

}  // namespace

Wertvorrat::Wertvorrat(const Wertvorrat& anderer)
    : eintraege_(anderer.eintraege_),
      plaetze_(anderer.plaetze_),
      blockgroesse_(anderer.blockgroesse_),
      aktuell_(anderer.aktuell_),
      imtisch_(anderer.imtisch_) {
    bloecke_.reserve(anderer.bloecke_.size());
    for (const Block& b : anderer.bloecke_) {
        bloecke_.push_back({Grossseiten<char16_t>().allocate(size_t(b.platz)), b.belegt, b.platz});
        std::memcpy(bloecke_.back().daten, b.daten, sizeof(char16_t) * size_t(b.belegt));
    }
}

Wertvorrat::~Wertvorrat() {
    for (const Block& b : bloecke_) Grossseiten<char16_t>().deallocate(b.daten, size_t(b.platz));
}

Wertvorrat::Kennung Wertvorrat::nimm(QStringView text) {
    return nimm(text.size(), [&](char16_t* ziel) {
        std::memcpy(ziel, text.utf16(), sizeof(char16_t) * size_t(text.size()));
    });
}

// Room for n characters behind the texts of the current block, or a new
// block: blocks grow from small to a size that a big log fills in a few
// dozen, and a long text takes a block of its own, so that no block is
// left mostly empty behind it.
char16_t* Wertvorrat::platzfuer(qsizetype n) {
    if (n > eigenerblock) {
        bloecke_.push_back({Grossseiten<char16_t>().allocate(size_t(n)), 0, n});
        return bloecke_.back().daten;
    }
    if (bloecke_.empty() || aktuell_ < 0 ||
        bloecke_[size_t(aktuell_)].platz - bloecke_[size_t(aktuell_)].belegt < n) {
        const qsizetype platz = std::max(blockgroesse_, n);
        blockgroesse_ = std::min(blockgroesse_ * 2, groessterblock);
        bloecke_.push_back({Grossseiten<char16_t>().allocate(size_t(platz)), 0, platz});
        aktuell_ = qsizetype(bloecke_.size()) - 1;
    }
    Block& b = bloecke_[size_t(aktuell_)];
    return b.daten + b.belegt;
}

std::optional<Wertvorrat::Kennung> Wertvorrat::finde(QStringView text) const {
    if (text.isEmpty()) return leer;
    if (plaetze_.empty()) return std::nullopt;
    for (size_t i = platz(streuwert(text));; i = platz(i + 1)) {
        const Kennung k = plaetze_[i];
        if (k == 0) return std::nullopt;
        if (this->text(k) == text) return k;
    }
}

// The text was written where platzfuer put it; it is kept there only when
// no equal text is held already.
Wertvorrat::Kennung Wertvorrat::behalte(QStringView text) {
    const size_t h = streuwert(text);
    if (!plaetze_.empty()) {
        size_t i = platz(h);
        for (; plaetze_[i] != 0; i = platz(i + 1))
            if (this->text(plaetze_[i]) == text) {
                if (text.size() > eigenerblock) {
                    Grossseiten<char16_t>().deallocate(bloecke_.back().daten,
                                                       size_t(bloecke_.back().platz));
                    bloecke_.pop_back();
                }
                return plaetze_[i];
            }
    }
    const Kennung k = lege(text.size(), false);
    if (size_t(++imtisch_) * 2 > plaetze_.size())
        wachse();
    else {
        size_t i = platz(h);
        while (plaetze_[i] != 0) i = platz(i + 1);
        plaetze_[i] = k;
    }
    return k;
}

// The n characters that platzfuer made room for become a text of their own.
Wertvorrat::Kennung Wertvorrat::lege(qsizetype n, bool ohneabgleich) {
    const quint64 blocknummer = quint64(n > eigenerblock ? bloecke_.size() - 1 : size_t(aktuell_));
    Block& b = bloecke_[size_t(blocknummer)];
    const quint64 stelle = quint64(b.belegt);
    const quint64 laenge = std::min(quint64(n), laengenmaske);
    b.belegt += n;
    eintraege_.push_back((ohneabgleich ? ohnetisch : 0) | blocknummer << blockschub |
                         stelle << stellenschub | laenge);
    return static_cast<Kennung>(eintraege_.size());
}

// Doubles the table, so that at most half of its places are taken.
void Wertvorrat::wachse() {
    plaetze_.assign(std::max<size_t>(16, plaetze_.size() * 2), 0);
    for (qsizetype j = 0; j < eintraege_.size(); ++j) {
        if (eintraege_[j] & ohnetisch) continue;
        const auto k = static_cast<Kennung>(j + 1);
        size_t i = platz(streuwert(text(k)));
        while (plaetze_[i] != 0) i = platz(i + 1);
        plaetze_[i] = k;
    }
}

qsizetype Wertvorrat::bytes() const {
    qsizetype n = qsizetype(plaetze_.size() * sizeof(Kennung)) +
                  eintraege_.size() * qsizetype(sizeof(quint64));
    for (const Block& b : bloecke_) n += b.platz * qsizetype(sizeof(char16_t));
    return n;
}
