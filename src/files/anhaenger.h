#pragma once

// The value treatment of the reader: each record's values decoded, treated
// as the reading rules say, shared where they repeat, and appended as one
// QSO.

#include "files/adifabtaster.h"
#include "files/adifsatz.h"
#include "files/adifwerte.h"
#include "text/codepage.h"
#include "files/textblock.h"
#include "files/wertpuffer.h"
#include "log/qsoliste.h"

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
QString dekodiere(const C* t, qsizetype n) {
    if constexpr (sizeof(C) == 1)
        return codepage::ausansi(QByteArrayView(t, n));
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
// of a big log; bands and modes are few. Call signs repeat too seldom.
inline constexpr std::array<size_t, felder> puffergroessen = {
    0,      // call
    2048,   // ldk
    16384,  // qth
    16384,  // datum
    4096,   // zeit
    256,    // band
    256,    // mode
};

// Turns each record into a QSO and appends it.
template <class C>
class Anhaenger {
  public:
    Anhaenger(QsoListe& qsos, const C* text) : qsos_(qsos), t_(text) {
        for (size_t f = 0; f < felder; ++f) puffer_[f] = Wertpuffer<C>(puffergroessen[f]);
    }

    // Whether every value read comes back unchanged when written.
    bool unveraendert() const { return unveraendert_; }

    void operator()(const Satz& s) {
        const QString& c = wert(s, call);
        const QString& l = wert(s, ldk);
        const QString& q = wert(s, qth);
        const QString& d = wert(s, datum);
        const QString& z = wert(s, zeit);
        const QString& b = wert(s, band);
        const QString& m = wert(s, mode);
        qsos_.append({c, l, q, d, z, b, m});
    }

  private:
    const QString& wert(const Satz& s, int feld) {
        const auto f = static_cast<size_t>(feld);
        if (!s.gesetzt[f]) {
            unveraendert_ = false;
            return leer_;
        }
        const qsizetype a = s.anfang[f];
        const qsizetype e = s.ende[f];
        const Wert& w = puffer_[f].hole(t_ + a, e - a, [&] { return rechne(feld, a, e); });
        if (!w.unveraendert) unveraendert_ = false;
        return w.text;
    }

    // ASCII is Unicode's first block: each character carries over as it is.
    QString ascii(const C* t, qsizetype n) {
        return calls_.neu(n, [&](QChar* z) {
            for (qsizetype i = 0; i < n; ++i) z[i] = QChar(static_cast<char16_t>(code(t[i])));
        });
    }

    Wert rechne(int feld, qsizetype a, qsizetype e) {
        // Call signs rarely repeat, so each is treated: the common ones the
        // short way, which gives what the long way would.
        if (feld == call && nurgrossascii(t_ + a, e - a)) return {ascii(t_ + a, e - a), true};
        qsizetype von = a;
        qsizetype bis = e;
        while (von < bis && code(t_[von]) <= 32) ++von;
        while (bis > von && code(t_[bis - 1]) <= 32) --bis;
        const QString roh = dekodiere(t_ + von, bis - von);
        QString text = roh;
        zeilenendenalsleer(text);
        text = gelesen(feld, std::move(text));
        const bool gleich = von == a && bis == e && gleichteile(geschrieben(feld, text), roh);
        return {text, gleich};
    }

    QsoListe& qsos_;
    const C* t_;
    std::array<Wertpuffer<C>, felder> puffer_;
    Textblock calls_;
    bool unveraendert_ = true;
    const QString leer_;
};

}  // namespace adif
