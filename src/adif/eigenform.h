#pragma once

// Records exactly as this program's writer puts them. Most logs read are
// our own: their records are read straight from that layout, and every
// file is followed tag by tag to tell whether it is ours.

#include "adif/adifabtaster.h"
#include "adif/adifsatz.h"

#include <string_view>
#include <utility>

namespace adif {

// Follows the tags through the text and tells whether it is exactly what
// schreibeqsos writes: records of the seven fields in their order, tag
// names in capitals, shortest lengths that fit, one blank behind each
// value, "<EOR>" and CR LF, nothing else. Whether the values themselves
// come back unchanged is the Anhaenger's part.
template <class C>
class Eigenform {
  public:
    bool ja() const { return ja_; }
    void nein() { ja_ = false; }

    void tag(const C* t, qsizetype n, const Tag& tag) {
        if (!ja_) return;
        if (tag.anfang != stelle_) return nein();
        if (erwartet_ < felder) {
            if (tag.feld != erwartet_ || !tag.wievonuns || tag.typ || !tag.passt ||
                !kuerzestelaenge(t, tag))
                return nein();
            const qsizetype e = tag.wertende;
            if (e + 1 >= n || t[e] != ' ' || t[e + 1] != '<') return nein();
            stelle_ = e + 1;
            ++erwartet_;
        } else {
            if (tag.feld != eor || !tag.wievonuns || tag.laengetext >= 0 || tag.ende + 1 >= n ||
                t[tag.ende] != '\r' || t[tag.ende + 1] != '\n')
                return nein();
            stelle_ = tag.ende + 2;
            erwartet_ = 0;
        }
    }

    // A whole record that eigenersatz took from anfang to ende.
    void satz(qsizetype anfang, qsizetype ende) {
        if (!ja_) return;
        if (anfang != stelle_ || erwartet_ != 0) return nein();
        stelle_ = ende;
    }

    // The text read on from um on, which is its new first byte.
    void verschiebe(qsizetype um) { stelle_ -= um; }

    void ende(qsizetype n) {
        if (stelle_ != n || erwartet_ != 0) nein();
    }

  private:
    static bool kuerzestelaenge(const C* t, const Tag& tag) {
        return tag.laengetextlaenge == 1 || t[tag.laengetext] != '0';
    }

    bool ja_ = true;
    int erwartet_ = 0;
    qsizetype stelle_ = 0;
};

// Whether the text at p holds "<", our writer's name of the tag and the
// character behind it. The name is known at compile time, so that the
// comparison unrolls into a few loads.
template <size_t F, class C>
bool eigenertag(const C* t, qsizetype n, qsizetype p, char hinter) {
    constexpr std::string_view name = eigenetags[F];
    constexpr auto laenge = static_cast<qsizetype>(name.size());
    if (n - p < laenge + 2 || t[p] != '<' || t[p + laenge + 1] != hinter) return false;
    for (qsizetype k = 0; k < laenge; ++k)
        if (code(t[p + 1 + k]) != static_cast<unsigned char>(name[static_cast<size_t>(k)]))
            return false;
    return true;
}

// One field exactly as our writer puts it, "<NAME:length>value " with the
// next "<" behind it; the length in its shortest digits. On success, p
// stands on that "<".
template <size_t F, class C>
bool eigenesfeld(const C* t, qsizetype n, qsizetype& p, Satz& satz) {
    if (!eigenertag<F>(t, n, p, ':')) return false;
    qsizetype i = p + static_cast<qsizetype>(eigenetags[F].size()) + 2;
    const qsizetype ziffern = i;
    qsizetype laenge = 0;
    for (; i < n && code(t[i]) - '0' <= 9; ++i) {
        laenge = laenge * 10 + static_cast<qsizetype>(code(t[i]) - '0');
        if (laenge > n) return false;
    }
    const bool kuerzest = i - ziffern == 1 || (i > ziffern && t[ziffern] != '0');
    if (!kuerzest || i == n || t[i] != '>') return false;
    ++i;
    if (laenge > n - i - 2) return false;
    const qsizetype e = i + laenge;
    if (t[e] != ' ' || t[e + 1] != '<') return false;
    satz.anfang[F] = i;
    satz.ende[F] = e;
    p = e + 1;
    return true;
}

template <class C, size_t... F>
bool eigenefelder(const C* t, qsizetype n, qsizetype& p, Satz& satz, std::index_sequence<F...>) {
    return (eigenesfeld<F>(t, n, p, satz) && ...);
}

// A whole record exactly as our writer puts it, read straight from that
// layout: the general scan would find the same values in it. Where the
// next record begins, or -1 when the record at p is not of that form.
template <class C>
qsizetype eigenersatz(const C* t, qsizetype n, qsizetype p, Satz& satz) {
    if (!eigenefelder(t, n, p, satz, std::make_index_sequence<felder>())) return -1;
    // "<EOR>" and CR LF.
    if (!eigenertag<felder>(t, n, p, '>') || n - p < 7 || t[p + 5] != '\r' || t[p + 6] != '\n')
        return -1;
    return p + 7;
}

// The records from stelle on that are exactly in our own form, each handed
// on; where the first that is not begins. bisanders: also stop behind the
// first record whose values the senke would not write back unchanged.
template <class C, class Senke>
qsizetype eigenesaetze(const C* t, qsizetype n, qsizetype stelle, Senke& senke, Eigenform<C>& form,
                       bool bisanders) {
    Satz satz;
    satz.gesetzt.fill(true);
    satz.hatfeld = true;
    for (;;) {
        const qsizetype weiter = eigenersatz(t, n, stelle, satz);
        if (weiter < 0) return stelle;
        senke(satz);
        form.satz(stelle, weiter);
        stelle = weiter;
        if (bisanders && !senke.unveraendert()) return stelle;
    }
}

}  // namespace adif
