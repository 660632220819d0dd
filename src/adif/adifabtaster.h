#pragma once

// The tag scanner of the ADIF reader: one pass, left to right, over code
// page bytes (char) or UTF-16 units (char16_t). It finds each tag, takes its
// value by the length where the length fits, else up to the next "<", and
// goes on after the value, so that a "<" inside a fitted value is never
// taken for a tag. An ordinary tag costs no allocation; only a long run of
// blanks is remembered, so that a file of many such runs is not scanned anew
// for each of them.
//
// abkuerzen false takes none of the shortcuts: every name is scanned in full
// and looked up by its letters, every run of blanks walked anew. That
// scanner is slow and plain, and the tests hold the fast one against it.

#include "log/felder.h"
#include "text/utf8.h"

#include <QStringView>
#include <QtGlobal>
#include <array>
#include <cstring>
#include <map>
#include <string_view>
#include <type_traits>

namespace adif {

// The seven fields in the order of the written record, then the two tags
// that end a record or the header.
enum Feld : int {
    call = Feldnummer::call,
    ldk = Feldnummer::ldk,
    qth = Feldnummer::standort,
    datum = Feldnummer::datum,
    zeit = Feldnummer::zeit,
    band = Feldnummer::band,
    mode = Feldnummer::mode,
    felder = Feldnummer::anzahl,
    eor = felder,
    eoh,
    anderes = -1
};

template <class C>
constexpr unsigned code(C c) {
    return static_cast<std::make_unsigned_t<C>>(c);
}

template <class C>
constexpr unsigned gesenkt(C c) {
    const unsigned u = code(c);
    return (u >= 'A' && u <= 'Z') ? u + 32 : u;
}

// Whether two names of tags are the same. Only A to Z are the capitals of
// a to z here, as in the scanner: Qt's case folding would also take the
// Kelvin sign for a k.
inline bool gleichername(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (gesenkt(a[i].unicode()) != gesenkt(b[i].unicode())) return false;
    return true;
}

// A name of up to eight ASCII characters, lowered and packed into one
// number, so that a tag's name is told by one comparison.
constexpr quint64 packe(std::string_view name) {
    quint64 schluessel = 0;
    for (size_t i = 0; i < name.size(); ++i)
        schluessel |= quint64(static_cast<unsigned char>(name[i])) << (8 * i);
    return schluessel;
}

// Whole names only: "band_rx" is not "band".
inline int feldnummer(quint64 schluessel) {
    switch (schluessel) {
        case packe("call"):
            return call;
        case packe("ldk"):
            return ldk;
        case packe("qth"):
            return qth;
        case packe("qso_date"):
            return datum;
        case packe("time_on"):
            return zeit;
        case packe("band"):
            return band;
        case packe("mode"):
            return mode;
        case packe("eor"):
            return eor;
        case packe("eoh"):
            return eoh;
        default:
            return anderes;
    }
}

// The characters that end a tag's name, length or type.
inline constexpr auto tagzeichen = [] {
    std::array<bool, 128> tafel{};
    tafel[':'] = tafel['>'] = tafel['<'] = true;
    return tafel;
}();

template <class C>
bool endettagteil(C c) {
    const unsigned u = code(c);
    return u < 128 && tagzeichen[u];
}

struct Tag {
    qsizetype anfang = 0;       // the "<"
    qsizetype ende = 0;         // behind the ">"
    qsizetype namelaenge = 0;   // the name begins behind the "<"
    qsizetype laengetext = -1;  // the digits behind the first ":"; -1 without ":"
    qsizetype laengetextlaenge = 0;
    bool typ = false;  // a data type behind a second ":"
    qsizetype wertanfang = 0;
    qsizetype wertende = 0;
    bool passt = false;  // the value was taken by the length
    qsizetype weiter = 0;
    int feld = anderes;
    bool wievonuns = false;  // the name exactly as our writer puts it here
};

// The tags of our record in the order our writer puts them, "EOR" last.
inline constexpr std::array<std::string_view, felder + 1> eigenetags = {
    "CALL", "LDK", "QTH", "QSO_DATE", "TIME_ON", "BAND", "MODE", "EOR"};

// The names of the tags the reader knows, as the plain scanner looks them up.
inline constexpr std::array<std::string_view, eoh + 1> tagnamen = {
    "call", "ldk", "qth", "qso_date", "time_on", "band", "mode", "eor", "eoh"};

template <class C, bool abkuerzen = true>
class Abtaster {
  public:
    // utf8: bytes of a UTF-8 text, whose lengths count the UTF-16 units of
    // the decoded text, as if that text were scanned; every character that
    // the scan looks at is ASCII and stands as one byte for one unit.
    // offen: the text is a block of a longer one and may go on behind its
    // end; a tag that the rest could still change is not taken then.
    Abtaster(const C* text, qsizetype groesse, bool utf8 = false, bool offen = false)
        : t_(text), n_(groesse), utf8_(utf8), offen_(offen) {}

    // Whether the last naechster found no tag because the open text ended
    // before that tag was settled.
    bool mehr() const { return mehr_; }

    const C* text() const { return t_; }
    qsizetype groesse() const { return n_; }

    qsizetype finde(qsizetype von, qsizetype bis, C zeichen) const {
        if (von >= bis) return -1;
        if constexpr (sizeof(C) == 1) {
            const void* p = std::memchr(t_ + von, zeichen, static_cast<size_t>(bis - von));
            return p ? static_cast<const C*>(p) - t_ : -1;
        } else {
            const std::basic_string_view<C> v(t_ + von, static_cast<size_t>(bis - von));
            const size_t i = v.find(zeichen);
            return i == v.npos ? -1 : von + static_cast<qsizetype>(i);
        }
    }

    // The next tag that begins at or behind von and ends before bis, with
    // its value; false when there is none.
    bool naechster(qsizetype von, qsizetype bis, Tag& tag) {
        mehr_ = false;
        qsizetype lt = finde(von, bis, C('<'));
        while (lt >= 0) {
            tag = Tag{};
            tag.anfang = lt;
            // Name, length and type each run to ":" or ">"; a "<" before
            // the ">" shows that the first "<" began no tag.
            qsizetype i = lt + 1;
            quint64 schluessel = 0;
            if constexpr (!abkuerzen) {
                i = bis_trenner(i, bis, true);
                if (i == bis) return amende(bis);
                if (t_[i] == '<') {
                    lt = i;
                    continue;
                }
            } else if (wievonuns(i, bis)) {
                i += static_cast<qsizetype>(eigenetags[erwartet_].size());
                tag.wievonuns = true;
            } else {
                i = namensende(i, bis, schluessel);
                if (i == bis) return amende(bis);
                if (t_[i] == '<') {
                    lt = i;
                    continue;
                }
            }
            tag.namelaenge = i - lt - 1;
            if (t_[i] == ':') {
                tag.laengetext = i + 1;
                i = bis_trenner(i + 1, bis, true);
                if (i == bis) return amende(bis);
                if (t_[i] == '<') {
                    lt = i;
                    continue;
                }
                tag.laengetextlaenge = i - tag.laengetext;
                if (t_[i] == ':') {
                    tag.typ = true;
                    i = bis_trenner(i + 1, bis, false);
                    if (i == bis) return amende(bis);
                    if (t_[i] == '<') {
                        lt = i;
                        continue;
                    }
                }
            }
            tag.ende = i + 1;
            if constexpr (abkuerzen)
                tag.feld = tag.wievonuns ? erwartet_ : feldnummer(schluessel);
            else
                benenne(tag);
            if (!setzewert(bis, tag)) return amende(bis);
            erwarte(tag.feld);
            return true;
        }
        return amende(bis);
    }

  private:
    // Most files read are our own: the tag that our writer puts next is
    // tried first, and only a name that is not it is scanned in full. Both
    // ways find the same tag.
    bool wievonuns(qsizetype von, qsizetype bis) const {
        const std::string_view name = eigenetags[erwartet_];
        const qsizetype n = static_cast<qsizetype>(name.size());
        if (bis - von <= n) return false;
        for (qsizetype i = 0; i < n; ++i)
            if (code(t_[von + i]) != static_cast<unsigned char>(name[static_cast<size_t>(i)]))
                return false;
        const C hinter = t_[von + n];
        return erwartet_ == eor ? hinter == '>' : hinter == ':';
    }

    // The field of the name by its letters, and whether the name is written
    // exactly as our writer writes it.
    void benenne(Tag& tag) const {
        const C* name = t_ + tag.anfang + 1;
        for (size_t f = 0; f < tagnamen.size(); ++f) {
            const std::string_view bekannt = tagnamen[f];
            if (tag.namelaenge != static_cast<qsizetype>(bekannt.size())) continue;
            bool gleich = true;
            for (size_t k = 0; k < bekannt.size(); ++k)
                gleich = gleich && gesenkt(name[k]) == static_cast<unsigned char>(bekannt[k]);
            if (!gleich) continue;
            tag.feld = static_cast<int>(f);
            if (f < eigenetags.size()) {
                tag.wievonuns = true;
                for (size_t k = 0; k < bekannt.size(); ++k)
                    tag.wievonuns = tag.wievonuns &&
                                    code(name[k]) == static_cast<unsigned char>(eigenetags[f][k]);
            }
            return;
        }
    }

    bool amende(qsizetype bis) {
        mehr_ = offen_ && bis == n_;
        return false;
    }

    void erwarte(int feld) {
        if (feld >= 0 && feld < felder) erwartet_ = feld + 1;
        if (feld == eor) erwartet_ = 0;
    }

    // Where the name ends; its lowered letters packed into the schluessel
    // as they are passed (0 for a name that cannot be one of ours).
    qsizetype namensende(qsizetype von, qsizetype bis, quint64& schluessel) const {
        quint64 gepackt = 0;
        bool ascii = true;
        qsizetype i = von;
        for (; i < bis; ++i) {
            const unsigned c = code(t_[i]);
            if (c < 128 && tagzeichen[c]) break;
            const qsizetype stelle = i - von;
            // A NUL would pack into nothing: CALL and NUL NUL read as CALL.
            if (c >= 128 || c == 0) ascii = false;
            if (stelle < 8) gepackt |= quint64(gesenkt(c)) << (8 * stelle);
        }
        schluessel = (ascii && i - von <= 8) ? gepackt : 0;
        return i;
    }

    // The first ">", "<" (or ":" when doppelpunkt) at or behind von; bis when none.
    qsizetype bis_trenner(qsizetype von, qsizetype bis, bool doppelpunkt) const {
        qsizetype i = von;
        while (i < bis && !endettagteil(t_[i])) ++i;
        if (!doppelpunkt)
            while (i < bis && t_[i] == ':') i = bis_trenner(i + 1, bis, true);
        return i;
    }

    // The length as a number when it is decimal and the value fits in the
    // rest of the text; -1 when it is not decimal, zulang when it is longer
    // than the rest. Digits past the rest are not added up, so that twenty
    // of them do not overflow.
    static constexpr qsizetype zulang = -2;
    qsizetype laenge(const Tag& tag, qsizetype rest) const {
        if (tag.laengetext < 0 || tag.laengetextlaenge == 0) return -1;
        qsizetype n = 0;
        for (qsizetype i = 0; i < tag.laengetextlaenge; ++i) {
            const unsigned c = code(t_[tag.laengetext + i]);
            if (c < '0' || c > '9') return -1;
            if (n <= rest) n = n * 10 + static_cast<qsizetype>(c - '0');
        }
        return n > rest ? zulang : n;
    }

    // Sets the value and where the scan goes on; false when the text is
    // open and its end could still change them.
    bool setzewert(qsizetype bis, Tag& tag) {
        const bool offen = offen_ && bis == n_;
        const qsizetype anfang = tag.ende;
        tag.wertanfang = anfang;
        const qsizetype n = laenge(tag, bis - anfang);
        if (offen && (n == zulang || (utf8_ && n >= 0 && bis - anfang < 3 * n + 4))) return false;
        const qsizetype ende = n < 0 ? -1 : wertende(anfang, bis, n);
        if (ende >= 0) {
            const qsizetype k = nichtleer(ende, bis);
            if (offen && k == bis) return false;
            if (k == bis || t_[k] == '<') {
                tag.wertende = ende;
                tag.passt = true;
                tag.weiter = k;
                return true;
            }
        }
        // The length does not fit: the value runs to the next "<", and
        // without one it is empty.
        const qsizetype lt = finde(anfang, bis, C('<'));
        if (offen && lt < 0) return false;
        tag.wertende = lt < 0 ? anfang : lt;
        tag.weiter = lt < 0 ? bis : lt;
        return true;
    }

    qsizetype wertende(qsizetype anfang, qsizetype bis, qsizetype n) const {
        if constexpr (sizeof(C) == 1)
            if (utf8_) return utf8::nacheinheiten(t_, anfang, bis, n);
        return anfang + n;
    }

    // The first character above code 32 at or behind von, or bis. Long runs
    // of blanks are remembered, so that many lengths that end in the same
    // run cost one walk over it, not one each.
    qsizetype nichtleer(qsizetype von, qsizetype bis) {
        qsizetype k = von;
        if constexpr (!abkuerzen) {
            while (k < bis && code(t_[k]) <= 32) ++k;
            return k;
        }
        constexpr qsizetype kurz = 32;
        while (k < bis && k - von < kurz && code(t_[k]) <= 32) ++k;
        if (k == bis || code(t_[k]) > 32) return k;
        // Known runs are disjoint; the first that ends behind von either
        // holds von or begins behind it.
        auto lauf = laeufe_.lower_bound(von);
        const bool bekannt = lauf != laeufe_.end();
        if (bekannt && lauf->second <= von) return lauf->first;
        const qsizetype halt = bekannt ? lauf->second : bis;
        while (k < halt && k < bis && code(t_[k]) <= 32) ++k;
        if (bekannt && k >= halt) {
            lauf->second = von;
            return lauf->first;
        }
        laeufe_.emplace(k, von);
        return k;
    }

    const C* t_;
    qsizetype n_;
    bool utf8_;
    bool offen_;
    bool mehr_ = false;
    int erwartet_ = 0;
    std::map<qsizetype, qsizetype> laeufe_;  // end of a run of blanks -> its start
};

// Where the lines of a text end: at LF, CR LF or a CR alone, as older
// programs of the Mac write it. Each of the two is looked for again only
// once the line has passed the one found: a text without CR is not searched
// through for one at every line.
template <class C, bool K>
class Zeilenenden {
  public:
    explicit Zeilenenden(const Abtaster<C, K>& ab) : ab_(ab) {}

    // The end of the line that begins at anfang; -1: none before n.
    qsizetype nach(qsizetype anfang, qsizetype n) {
        if (lf_ != -1 && lf_ < anfang) lf_ = ab_.finde(anfang, n, C('\n'));
        if (cr_ != -1 && cr_ < anfang) cr_ = ab_.finde(anfang, n, C('\r'));
        return lf_ < 0 ? cr_ : cr_ < 0 ? lf_ : qMin(lf_, cr_);
    }

  private:
    const Abtaster<C, K>& ab_;
    qsizetype lf_ = -2;  // -2: not looked for yet; -1: none behind
    qsizetype cr_ = -2;
};

}  // namespace adif
