#include "log/stand.h"

#include <algorithm>
#include <numeric>

namespace {

// The key of the chosen order, before the code: larger comes first.
int schluessel(const Stand& stand, const Standsicht& sicht, int z) {
    switch (sicht.sortierung) {
        case Sortierung::nachanzahl:
            return stand.paare(z, sicht.filter);
        case Sortierung::nachbaendern:
            return stand.baenderzahl(z, sicht.filter);
        case Sortierung::nachband:
            return stand.hat(z, {sicht.sortierband, sicht.filter.mode}) ? 1 : 0;
        case Sortierung::nachcode:
            break;
    }
    return 0;
}

}  // namespace

// A code of the log whose last QSO went is in the log no more.
bool standzeigt(const Stand& stand, const Standsicht& sicht, int z) {
    if (!stand.inliste(z) && !stand.zeile(z).gearbeitet()) return false;
    return !sicht.nurfehlende || !stand.hat(z, sicht.filter);
}

bool standvor(const Stand& stand, const Standsicht& sicht, int a, int b) {
    if (stand.inliste(a) != stand.inliste(b)) return stand.inliste(a);
    const int x = schluessel(stand, sicht, a);
    const int y = schluessel(stand, sicht, b);
    if (x != y) return x > y;
    return stand.codevor(a, b);
}

// The code order is the list's own, so a list of a million districts is
// not sorted again for each view; the other orders move the rows with a
// larger key to the front and keep the code order among equals.
std::vector<int> standreihe(const Stand& stand, const Standsicht& sicht) {
    std::vector<int> reihe(static_cast<size_t>(stand.kreise()));
    for (int z = 0; z < stand.kreise(); ++z) reihe[static_cast<size_t>(stand.kreisrang(z))] = z;
    const auto fremde = reihe.size();
    for (int z = stand.kreise(); z < stand.zeilen(); ++z) reihe.push_back(z);
    std::sort(reihe.begin() + qsizetype(fremde), reihe.end(),
              [&](int a, int b) { return stand.codevor(a, b); });
    std::erase_if(reihe, [&](int z) { return !standzeigt(stand, sicht, z); });
    if (sicht.sortierung == Sortierung::nachcode) return reihe;
    std::vector<int> schluessel(static_cast<size_t>(stand.zeilen()));
    for (int z : reihe) schluessel[size_t(z)] = ::schluessel(stand, sicht, z);
    std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
        if (stand.inliste(a) != stand.inliste(b)) return stand.inliste(a);
        return schluessel[size_t(a)] > schluessel[size_t(b)];
    });
    return reihe;
}
