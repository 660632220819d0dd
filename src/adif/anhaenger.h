#pragma once

// The value treatment of the reader: each record's values decoded, treated
// as the reading rules say, taken into the list's vorrat, and appended as
// one QSO of their numbers.

#include "adif/adifabtaster.h"
#include "adif/adifsatz.h"
#include "adif/adifwerte.h"
#include "adif/wertpuffer.h"
#include "log/qsoliste.h"
#include "text/codepage.h"
#include "text/utf8.h"

#include <QString>
#include <QStringView>
#include <array>

namespace adif {

// Printable ASCII without small letters: what nearly every call sign is
// made of. The reading leaves such a value as it stands.
template <class C>
bool nurgrossascii(const C* t, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned c = code(t[i]);
        if (c <= 32 || c >= 127 || (c >= 'a' && c <= 'z')) return false;
    }
    return true;
}

template <class C>
QString dekodiere(const C* t, qsizetype n, bool utf8) {
    if constexpr (sizeof(C) == 1)
        return utf8 ? utf8::dekodiert(QByteArrayView(t, n))
                    : codepage::ausansi(QByteArrayView(t, n));
    else
        return QString(reinterpret_cast<const QChar*>(t), n);
}

// A CR or LF inside a value would split its record when written again.
inline void zeilenendenalsleer(QString& wert) {
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const QChar c = wert.at(i);
        if (c == u'\r' || c == u'\n') wert[i] = u' ';
    }
}

// The value that stands from von to bis in a text, as the reader takes it:
// without the blanks and control characters at its ends, its line ends as
// blanks.
inline QString wertimtext(const QString& text, qsizetype von, qsizetype bis) {
    while (von < bis && text[von].unicode() <= 32) ++von;
    while (bis > von && text[bis - 1].unicode() <= 32) --bis;
    QString wert = text.mid(von, bis - von);
    zeilenendenalsleer(wert);
    return wert;
}

inline bool gleichteile(const Teile& teile, QStringView roh) {
    qsizetype stelle = 0;
    for (int i = 0; i < teile.anzahl; ++i) {
        const QStringView teil = teile.teil[static_cast<size_t>(i)];
        if (roh.mid(stelle, teil.size()) != teil) return false;
        stelle += teil.size();
    }
    return stelle == roh.size();
}

// How many values of a field a read keeps for sharing: enough for every
// date of twenty years, every minute of a day, all districts and the places
// of a big log; bands and modes are few. Call signs repeat less, but a log
// holds its regular partners many times; their puffer stays small enough to
// stay in the cache, since a log of mostly new calls misses it at each QSO.
inline constexpr std::array<size_t, felder> puffergroessen = {
    1024,   // call
    2048,   // ldk
    16384,  // qth
    16384,  // datum
    4096,   // zeit
    256,    // band
    256,    // mode
};

// A value as the vorrat holds it, and whether it is written as it stood.
struct Wertnummer {
    Wertvorrat::Kennung kennung = Wertvorrat::leer;
    bool unveraendert = false;
};

// Turns each record into a QSO and appends it. abkuerzen false: no value is
// shared and none takes the short way, as a plain reference for the tests.
template <class C, bool abkuerzen = true>
class Anhaenger {
  public:
    // utf8: as for the Abtaster.
    Anhaenger(QsoListe& qsos, const C* text, bool utf8 = false)
        : qsos_(qsos), vorrat_(qsos.vorrat()), t_(text), utf8_(utf8) {
        for (size_t f = 0; f < felder; ++f)
            puffer_[f] = Wertpuffer<C, Wertnummer>(abkuerzen ? puffergroessen[f] : 0);
    }

    // The text the next records stand in, when it is read block by block.
    void text(const C* t) { t_ = t; }

    // Whether every value read comes back unchanged when written.
    bool unveraendert() const { return unveraendert_; }

    void operator()(const Satz& s) {
        Qsokennungen k;
        for (int f = 0; f < felder; ++f) k.feld[static_cast<size_t>(f)] = wert(s, f);
        qsos_.haengean(k);
    }

  private:
    Wertvorrat::Kennung wert(const Satz& s, int feld) {
        const auto f = static_cast<size_t>(feld);
        if (!s.gesetzt[f]) {
            unveraendert_ = false;
            return Wertvorrat::leer;
        }
        const qsizetype a = s.anfang[f];
        const qsizetype e = s.ende[f];
        const Wertnummer& w = puffer_[f].hole(t_ + a, e - a, [&] { return rechne(feld, a, e); });
        if (!w.unveraendert) unveraendert_ = false;
        return w.kennung;
    }

    // ASCII is Unicode's first block: each character carries over as it is.
    // A call sign that repeats within a read is shared through its puffer.
    Wertvorrat::Kennung ascii(const C* t, qsizetype n) {
        return vorrat_.neu(n, [&](char16_t* z) {
            for (qsizetype i = 0; i < n; ++i) z[i] = static_cast<char16_t>(code(t[i]));
        });
    }

    Wertnummer rechne(int feld, qsizetype a, qsizetype e) {
        // Call signs rarely repeat, so each is treated: the common ones the
        // short way, which gives what the long way would.
        if constexpr (abkuerzen)
            if (feld == call && nurgrossascii(t_ + a, e - a)) return {ascii(t_ + a, e - a), true};
        qsizetype von = a;
        qsizetype bis = e;
        while (von < bis && code(t_[von]) <= 32) ++von;
        while (bis > von && code(t_[bis - 1]) <= 32) --bis;
        const QString roh = dekodiere(t_ + von, bis - von, utf8_);
        QString text = roh;
        zeilenendenalsleer(text);
        text = gelesen(feld, std::move(text));
        const bool gleich = von == a && bis == e &&
                            (abkuerzen ? gleichteile(geschrieben(feld, text), roh)
                                       : zusammen(geschrieben(feld, text)) == roh);
        return {vorrat_.nimm(text), gleich};
    }

    QsoListe& qsos_;
    Wertvorrat& vorrat_;
    const C* t_;
    bool utf8_;
    std::array<Wertpuffer<C, Wertnummer>, felder> puffer_;
    bool unveraendert_ = true;
};

}  // namespace adif
