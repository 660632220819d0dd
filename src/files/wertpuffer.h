#pragma once

// Values that repeat through a log (bands, modes, dates, times, districts,
// places) are decoded and treated once and then shared by every QSO that
// holds them: that saves the time of the treatment and the memory of a copy
// per QSO. The keys point into the text being read, so a puffer lives no
// longer than one read. It holds at most a fixed number of values, so a
// file of all different values costs no more than one without the puffer.

#include <QString>
#include <cstring>
#include <type_traits>
#include <vector>

namespace adif {

struct Wert {
    QString text;
    bool unveraendert = false;  // written again, the value stays as it stood
};

template <class C>
class Wertpuffer {
  public:
    explicit Wertpuffer(size_t hoechstens = 0) : hoechstens_(hoechstens) {}

    template <class Rechner>
    const Wert& hole(const C* roh, qsizetype n, Rechner&& rechne) {
        if (hoechstens_ == 0) return letzter_ = rechne();
        const size_t laenge = static_cast<size_t>(n) * sizeof(C);
        const size_t h = streuwert(roh, n);
        if (Eintrag* e = finde(roh, laenge, h)) return e->wert;
        Wert w = rechne();
        if (belegt_ * 2 >= tafel_.size()) wachse();
        if (belegt_ * 2 >= tafel_.size()) return letzter_ = std::move(w);
        Eintrag& neu = freierplatz(h);
        neu = Eintrag{true, h, roh, laenge, std::move(w)};
        ++belegt_;
        return neu.wert;
    }

  private:
    // The values are short: a plain loop beats the library's general
    // routines, which are built for long keys.
    static size_t streuwert(const C* roh, qsizetype n) {
        constexpr quint64 faktor = 0x9E3779B97F4A7C15ULL;
        quint64 h = static_cast<quint64>(n) * faktor;
        qsizetype i = 0;
        if constexpr (sizeof(C) == 1) {
            for (; i + 8 <= n; i += 8) {
                quint64 acht;
                std::memcpy(&acht, roh + i, sizeof acht);
                h = (h ^ acht) * faktor;
                h ^= h >> 32;
            }
        }
        for (; i < n; ++i) h = (h ^ static_cast<std::make_unsigned_t<C>>(roh[i])) * faktor;
        // Every bit of the key reaches the low bits that pick the slot.
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        return static_cast<size_t>(h);
    }

    static bool gleich(const C* a, const C* b, size_t n) {
        return std::memcmp(a, b, n * sizeof(C)) == 0;
    }

    struct Eintrag {
        bool belegt = false;
        size_t hash = 0;
        const C* roh = nullptr;
        size_t laenge = 0;
        Wert wert;
    };

    Eintrag* finde(const C* roh, size_t laenge, size_t h) {
        if (tafel_.empty()) return nullptr;
        const size_t maske = tafel_.size() - 1;
        for (size_t i = h & maske;; i = (i + 1) & maske) {
            Eintrag& e = tafel_[i];
            if (!e.belegt) return nullptr;
            if (e.hash == h && e.laenge == laenge && gleich(e.roh, roh, laenge / sizeof(C)))
                return &e;
        }
    }

    Eintrag& freierplatz(size_t h) {
        const size_t maske = tafel_.size() - 1;
        size_t i = h & maske;
        while (tafel_[i].belegt) i = (i + 1) & maske;
        return tafel_[i];
    }

    // Doubles the table, up to twice the most values it may hold.
    void wachse() {
        const size_t neu = tafel_.empty() ? 16 : tafel_.size() * 2;
        if (neu > hoechstens_ * 2) return;
        std::vector<Eintrag> alt(neu);
        alt.swap(tafel_);
        for (Eintrag& e : alt)
            if (e.belegt) freierplatz(e.hash) = std::move(e);
    }

    size_t hoechstens_;
    size_t belegt_ = 0;
    std::vector<Eintrag> tafel_;
    Wert letzter_;
};

}  // namespace adif
