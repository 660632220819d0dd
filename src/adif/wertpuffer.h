#pragma once

// Values that repeat through a log (bands, modes, dates, times, districts,
// places) are decoded and treated once and then shared by every QSO that
// holds them: that saves the time of the treatment and the memory of a copy
// per QSO. A key is kept as its own bytes, so that the puffer outlives the
// block of the file it was first seen in. It holds at most a fixed number of
// values, so a file of all different values costs no more than one without
// the puffer.

#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace adif {

struct Wert {
    QString text;
    bool unveraendert = false;  // written again, the value stays as it stood
};

template <class C, class W = Wert>
class Wertpuffer {
  public:
    explicit Wertpuffer(size_t hoechstens = 0) : hoechstens_(hoechstens) {}

    template <class Rechner>
    const W& hole(const C* roh, qsizetype n, Rechner&& rechne) {
        if (hoechstens_ == 0) return letzter_ = rechne();
        const Schluessel s(roh, n);
        if (Eintrag* e = finde(s)) return e->wert;
        W w = rechne();
        if (eintraege_.size() >= hoechstens_) return letzter_ = std::move(w);
        if (eintraege_.size() * 2 >= plaetze_.size()) wachse();
        freierplatz(s.hash) = static_cast<quint32>(eintraege_.size() + 1);
        eintraege_.push_back(Eintrag{s, std::move(w), nullptr});
        Eintrag& e = eintraege_.back();
        // A short key is whole in its packed numbers; a long one keeps a
        // copy of its bytes.
        if (s.laenge > Schluessel::kopfbytes) {
            e.eigen.reset(new unsigned char[s.laenge]);
            std::memcpy(e.eigen.get(), s.bytes, s.laenge);
            e.schluessel.bytes = e.eigen.get();
        }
        return e.wert;
    }

  private:
    // A key's bytes, packed into two numbers: a key of up to 16 bytes whole,
    // so that a lookup compares two numbers and never reaches back to where
    // the value first stood in the text, far behind and long out of the
    // cache; a longer one by its first 16 bytes, the rest compared byte by
    // byte.
    struct Schluessel {
        Schluessel() = default;
        Schluessel(const C* roh, qsizetype n)
            : bytes(reinterpret_cast<const unsigned char*>(roh)),
              laenge(static_cast<size_t>(n) * sizeof(C)) {
            packe();
            hash = streuwert();
        }

        bool operator==(const Schluessel& s) const {
            if (hash != s.hash || laenge != s.laenge || kopf[0] != s.kopf[0] ||
                kopf[1] != s.kopf[1])
                return false;
            return laenge <= kopfbytes ||
                   gleich(bytes + kopfbytes, s.bytes + kopfbytes, laenge - kopfbytes);
        }

        static constexpr size_t kopfbytes = 16;
        const unsigned char* bytes = nullptr;
        size_t laenge = 0;
        std::array<quint64, 2> kopf{};
        size_t hash = 0;

      private:
        // Given the length, the packed numbers stand for the bytes one to
        // one: two loads that overlap in the middle where the key is short.
        void packe() {
            const unsigned char* b = bytes;
            const size_t n = laenge;
            if (n >= 8) {
                kopf[0] = lade<quint64>(b);
                kopf[1] = lade<quint64>(b + (n >= kopfbytes ? 8 : n - 8));
            } else if (n >= 4) {
                kopf[0] = lade<quint32>(b) | quint64(lade<quint32>(b + n - 4)) << 32;
            } else if (n > 0) {
                kopf[0] = b[0] | quint64(b[n / 2]) << 8 | quint64(b[n - 1]) << 16;
            }
        }

        size_t streuwert() const {
            quint64 h = mische(kopf[0] ^ 0x9E3779B97F4A7C15ULL, kopf[1] + laenge);
            for (size_t i = kopfbytes; i < laenge; i += 8) {
                const size_t stelle = i + 8 <= laenge ? i : laenge - 8;
                h = mische(h, lade<quint64>(bytes + stelle));
            }
            // Every bit of the key reaches the low bits that pick the slot.
            h ^= h >> 33;
            h *= 0xFF51AFD7ED558CCDULL;
            h ^= h >> 33;
            return static_cast<size_t>(h);
        }

        static quint64 mische(quint64 a, quint64 b) {
            const quint64 h = (a ^ (b * 0x94D049BB133111EBULL)) * 0xBF58476D1CE4E5B9ULL;
            return h ^ (h >> 31);
        }

        template <class Zahl>
        static Zahl lade(const unsigned char* b) {
            Zahl z;
            std::memcpy(&z, b, sizeof z);
            return z;
        }
    };

    // Keys are a few bytes long, where a call of the library's memcmp costs
    // more than the comparison itself.
    static bool gleich(const unsigned char* a, const unsigned char* b, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    struct Eintrag {
        Schluessel schluessel;
        W wert;
        std::unique_ptr<unsigned char[]> eigen;
    };

    // The slots hold the number of an entry (0: free) and nothing else, so
    // that the table that is searched stays small; the entries lie densely
    // in the order in which the values came.
    Eintrag* finde(const Schluessel& s) {
        if (plaetze_.empty()) return nullptr;
        const size_t maske = plaetze_.size() - 1;
        for (size_t i = s.hash & maske;; i = (i + 1) & maske) {
            const quint32 nummer = plaetze_[i];
            if (nummer == 0) return nullptr;
            Eintrag& e = eintraege_[nummer - 1];
            if (e.schluessel == s) return &e;
        }
    }

    quint32& freierplatz(size_t h) {
        const size_t maske = plaetze_.size() - 1;
        size_t i = h & maske;
        while (plaetze_[i] != 0) i = (i + 1) & maske;
        return plaetze_[i];
    }

    // Doubles the slots, so that at most half of them are taken.
    void wachse() {
        plaetze_.assign(plaetze_.empty() ? 16 : plaetze_.size() * 2, 0);
        for (size_t k = 0; k < eintraege_.size(); ++k)
            freierplatz(eintraege_[k].schluessel.hash) = static_cast<quint32>(k + 1);
        eintraege_.reserve(std::min(plaetze_.size() / 2, hoechstens_));
    }

    size_t hoechstens_;
    std::vector<quint32> plaetze_;
    std::vector<Eintrag> eintraege_;
    W letzter_;
};

}  // namespace adif
