#pragma once

// The records of a text, tag by tag, with our own records read straight
// from their layout: the same for a whole text and for a file read block by
// block, where a block ends at the start of a record that it does not hold
// whole, and the next block begins there.

#include "adif/adifabtaster.h"
#include "adif/adifsatz.h"
#include "adif/anhaenger.h"
#include "adif/eigenform.h"
#include "log/qsoliste.h"

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <functional>
#include <optional>
#include <utility>

namespace adif {

// Asked once, at the first sign that the text is not ours, whether the
// reading goes on as it began; false abandons it. A file that is ours is
// read in the code page whatever else its bytes may be, and only one that
// is not needs a look at its encoding.
class Entscheidung {
  public:
    explicit Entscheidung(std::function<bool()> weiter = [] { return true; })
        : weiter_(std::move(weiter)) {}
    bool offen() const { return offen_; }
    bool operator()(bool unser) {
        if (!offen_ || unser) return true;
        offen_ = false;
        return weiter_();
    }

  private:
    std::function<bool()> weiter_;
    bool offen_ = true;
};

// mehr: the block is open, and its last record goes on in the next one.
enum class Ausgang { fertig, ohneeor, abgebrochen, mehr };

// What a reading carries from one block to the next.
struct Fortgang {
    bool eorgesehen = false;
    qsizetype rest = 0;  // of an open block: where the record begins that it did not end
};

// Records end at "<EOR>"; an "<EOH>" before the first ends a header. In an
// open block the reading stops at the start of the record that the block
// does not settle, with the form as it stood there.
template <class C, bool K, class Senke>
Ausgang lieserecords(Abtaster<C, K>& ab, Senke& senke, Eigenform<C>& form, bool vollstaendig,
                     bool eigenweg, Entscheidung& entscheide, Fortgang& fort) {
    const qsizetype n = ab.groesse();
    Satz satz;
    bool satzanfang = true;
    Tag tag;
    qsizetype stelle = 0;
    qsizetype satzbeginn = 0;
    Eigenform<C> amsatzbeginn = form;
    const auto unser = [&] { return form.ja() && senke.unveraendert(); };
    for (;;) {
        if (satzanfang && eigenweg) {
            const qsizetype weiter =
                eigenesaetze(ab.text(), n, stelle, senke, form, entscheide.offen());
            fort.eorgesehen = fort.eorgesehen || weiter > stelle;
            stelle = satzbeginn = weiter;
            amsatzbeginn = form;
            if (!entscheide(unser())) return Ausgang::abgebrochen;
        }
        if (!ab.naechster(stelle, n, tag)) break;
        form.tag(ab.text(), n, tag);
        satzanfang = tag.feld == eor;
        if (tag.feld == eor) {
            senke(satz);
            satz.leere();
            fort.eorgesehen = true;
            satzbeginn = tag.weiter;
            amsatzbeginn = form;
            if (!entscheide(unser())) return Ausgang::abgebrochen;
        } else if (tag.feld == eoh) {
            if (!fort.eorgesehen) satz.leere();
        } else {
            satz.setze(tag);
        }
        stelle = tag.weiter;
    }
    if (ab.mehr()) {
        form = amsatzbeginn;
        fort.rest = satzbeginn;
        return Ausgang::mehr;
    }
    if (!fort.eorgesehen) return Ausgang::ohneeor;
    // Text behind the last "<EOR>" is a record only when it holds a field of
    // ours; when the read broke off, it is the unfinished record.
    if (vollstaendig && satz.hatfeld) senke(satz);
    form.ende(n);
    return entscheide(unser()) ? Ausgang::fertig : Ausgang::abgebrochen;
}

// A text without "<EOR>" is read a record per line (see Zeilenenden). A
// line without "<" or with "<EOH>" gives none; every other line gives one.
template <class C, bool K, class Senke>
void lieszeilen(Abtaster<C, K>& ab, Senke& senke, bool vollstaendig) {
    const qsizetype n = ab.groesse();
    Zeilenenden<C, K> enden(ab);
    qsizetype anfang = 0;
    while (anfang < n) {
        const qsizetype zeilenende = enden.nach(anfang, n);
        if (zeilenende < 0 && !vollstaendig) return;
        const qsizetype ende = zeilenende < 0 ? n : zeilenende;
        if (ab.finde(anfang, ende, C('<')) >= 0) {
            Satz satz;
            bool kopf = false;
            Tag tag;
            qsizetype stelle = anfang;
            while (ab.naechster(stelle, ende, tag)) {
                if (tag.feld == eoh) kopf = true;
                satz.setze(tag);
                stelle = tag.weiter;
            }
            if (!kopf) senke(satz);
        }
        anfang = ende + 1;
    }
}

// How a text is read. utf8: bytes of a UTF-8 text (see Abtaster). eigenweg:
// records exactly in our own form are read straight from their layout.
struct Weise {
    bool utf8 = false;
    bool eigenweg = true;
};

// One reading, of a whole text or of a file block by block. K: whether
// scanner and values take their shortcuts.
template <class C, bool K = true>
class Lesung {
  public:
    Lesung(QsoListe& qsos, Weise weise, Entscheidung& entscheide)
        : weise_(weise), senke_(qsos, nullptr, weise.utf8), entscheide_(entscheide) {}

    // Reads the records of the block; offen: more text follows behind it.
    // mehr: the next block begins with the bytes from rest() on.
    Ausgang block(const C* text, qsizetype n, bool offen, bool vollstaendig) {
        Abtaster<C, K> ab(text, n, weise_.utf8, offen);
        senke_.text(text);
        const Ausgang a = lieserecords(ab, senke_, form_, vollstaendig,
                                       weise_.eigenweg && !weise_.utf8, entscheide_, fort_);
        if (a == Ausgang::mehr) form_.verschiebe(fort_.rest);
        if (a != Ausgang::ohneeor) {
            unser_ = form_.ja() && senke_.unveraendert();
            return a;
        }
        if (!entscheide_(n == 0)) return Ausgang::abgebrochen;
        Abtaster<C, K> zeilenweise(text, n, weise_.utf8);
        lieszeilen(zeilenweise, senke_, vollstaendig);
        unser_ = n == 0;
        return Ausgang::fertig;
    }

    qsizetype rest() const { return fort_.rest; }
    // Once fertig: whether the text is this program's own form.
    bool unser() const { return unser_; }

  private:
    Weise weise_;
    Anhaenger<C, K> senke_;
    Eigenform<C> form_;
    Fortgang fort_;
    Entscheidung& entscheide_;
    bool unser_ = false;
};

// Appends the QSOs of the whole text. The result: whether the text is this
// program's own form; none when the Entscheidung abandoned the reading,
// which leaves the QSOs appended so far.
template <class C, bool K = true>
std::optional<bool> lies(QsoListe& qsos, const C* text, qsizetype n, bool vollstaendig, Weise weise,
                         Entscheidung& entscheide) {
    Lesung<C, K> lesung(qsos, weise, entscheide);
    if (lesung.block(text, n, false, vollstaendig) == Ausgang::abgebrochen) return std::nullopt;
    return lesung.unser();
}

template <class C, bool K = true>
bool liesganz(QsoListe& qsos, const C* text, qsizetype n, bool vollstaendig, Weise weise) {
    Entscheidung weiter;
    return *lies<C, K>(qsos, text, n, vollstaendig, weise, weiter);
}

template <bool K = true>
bool lies16(QsoListe& qsos, const QString& text, bool vollstaendig, Weise weise) {
    liesganz<char16_t, K>(qsos, reinterpret_cast<const char16_t*>(text.utf16()), text.size(),
                          vollstaendig, weise);
    return false;
}

// Some Windows editors save a log as UTF-16 with its byte-order mark.
inline std::optional<QStringConverter::Encoding> utf16(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE")) return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF")) return QStringConverter::Utf16BE;
    return std::nullopt;
}

}  // namespace adif
