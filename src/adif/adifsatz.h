#pragma once

#include "adif/adifabtaster.h"

#include <array>

namespace adif {

// The fields of one record: where each value stands in the text. The first
// field of each name counts.
struct Satz {
    std::array<qsizetype, felder> anfang{};
    std::array<qsizetype, felder> ende{};
    std::array<bool, felder> gesetzt{};
    bool hatfeld = false;

    void leere() {
        gesetzt.fill(false);
        hatfeld = false;
    }

    void setze(const Tag& tag) {
        if (tag.feld < 0 || tag.feld >= felder) return;
        hatfeld = true;
        const auto f = static_cast<size_t>(tag.feld);
        if (gesetzt[f]) return;
        gesetzt[f] = true;
        anfang[f] = tag.wertanfang;
        ende[f] = tag.wertende;
    }
};

}  // namespace adif
