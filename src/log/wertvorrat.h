#pragma once

#include "log/stueckliste.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <optional>
#include <vector>

// Every distinct text of a log once, known by a small number: the QSOs hold
// the numbers, so that a district, place, band, mode, date or time shared by
// a hundred thousand QSOs is stored once. The texts lie one behind the other
// in blocks that never move and are given back only with the whole vorrat,
// so a view of a text stays valid as long as the vorrat lives. A text no QSO
// holds any more stays until then: the log is read anew at every start.
class Wertvorrat {
  public:
    using Kennung = quint32;
    static constexpr Kennung leer = 0;  // the empty text

    Wertvorrat() = default;
    Wertvorrat(Wertvorrat&& anderer) noexcept { swap(anderer); }
    Wertvorrat& operator=(Wertvorrat&& anderer) noexcept {
        Wertvorrat(std::move(anderer)).swap(*this);
        return *this;
    }
    Wertvorrat(const Wertvorrat& anderer);
    Wertvorrat& operator=(const Wertvorrat& anderer) {
        Wertvorrat(anderer).swap(*this);
        return *this;
    }
    ~Wertvorrat();

    // The number of the text, which is taken in if it is new.
    Kennung nimm(QStringView text);
    // The same for a text of n characters that fuelle(char16_t*) writes:
    // it is written straight into the block and kept only if it is new.
    template <class Fueller>
    Kennung nimm(qsizetype n, Fueller&& fuelle) {
        if (n == 0) return leer;
        char16_t* ziel = platzfuer(n);
        fuelle(ziel);
        return behalte(QStringView(ziel, n));
    }
    // A text that seldom repeats, such as a call sign, taken in without a
    // look for an equal one: it costs no place in the table, and nimm and
    // finde never give its number for another text.
    template <class Fueller>
    Kennung neu(qsizetype n, Fueller&& fuelle) {
        if (n == 0) return leer;
        char16_t* ziel = platzfuer(n);
        fuelle(ziel);
        return lege(n, true);
    }
    // The number of a text that nimm took in, without taking it in.
    std::optional<Kennung> finde(QStringView text) const;

    QStringView text(Kennung k) const {
        if (k == leer) return {};
        const quint64 e = eintraege_[qsizetype(k - 1)];
        const qsizetype laenge = qsizetype(e & laengenmaske);
        const Block& b = bloecke_[size_t((e >> blockschub) & blockmaske)];
        const qsizetype stelle = qsizetype((e >> stellenschub) & stellenmaske);
        return {b.daten + stelle, laenge == laengenmaske ? b.belegt : laenge};
    }

    // Distinct texts held, the empty one not counted.
    qsizetype anzahl() const { return eintraege_.size(); }
    // Bytes taken by texts, entries and the table, for the benchmarks.
    qsizetype bytes() const;

    void swap(Wertvorrat& anderer) noexcept {
        bloecke_.swap(anderer.bloecke_);
        eintraege_.swap(anderer.eintraege_);
        plaetze_.swap(anderer.plaetze_);
        std::swap(blockgroesse_, anderer.blockgroesse_);
        std::swap(aktuell_, anderer.aktuell_);
        std::swap(imtisch_, anderer.imtisch_);
    }

  private:
    // An entry packs block, place in the block and length into 64 bits; a
    // text too long for the length's bits has a block to itself.
    static constexpr int laengenbits = 22;
    static constexpr quint64 laengenmaske = (quint64(1) << laengenbits) - 1;
    static constexpr int stellenschub = laengenbits;
    static constexpr quint64 stellenmaske = (quint64(1) << 21) - 1;
    static constexpr int blockschub = laengenbits + 21;
    static constexpr quint64 blockmaske = (quint64(1) << 20) - 1;
    static constexpr quint64 ohnetisch = quint64(1) << 63;           // taken by neu
    static constexpr qsizetype groessterblock = qsizetype(1) << 20;  // characters
    static constexpr qsizetype eigenerblock = 4096;                  // a longer text has its own

    struct Block {
        char16_t* daten = nullptr;
        qsizetype belegt = 0;
        qsizetype platz = 0;
    };

    char16_t* platzfuer(qsizetype n);
    Kennung behalte(QStringView text);
    Kennung lege(qsizetype n, bool ohneabgleich);
    size_t platz(size_t streuwert) const { return streuwert & (plaetze_.size() - 1); }
    void wachse();

    std::vector<Block> bloecke_;
    Stueckliste<quint64> eintraege_;
    std::vector<Kennung> plaetze_;  // 0: free
    qsizetype blockgroesse_ = 256;
    qsizetype aktuell_ = -1;  // the block that takes short texts
    qsizetype imtisch_ = 0;   // texts in the table
};
