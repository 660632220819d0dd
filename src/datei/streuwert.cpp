/*
 * Computes a 64-bit hash of bytes given whole or in pieces: streuwert feeds one Streuwerter, dazu
 * runs each whole stripe of 32 bytes through the four lanes and keeps an unfinished stripe in
 * rest_, and wert folds lanes, total length and leftover bytes into the result without changing
 * the state. A stripe runs only once 32 bytes have gathered, so any split of the input gives the
 * same value.
 */
#include "datei/streuwert.h"

#include <cstring>

namespace {

constexpr quint64 p1 = 0x9E3779B185EBCA87ull;
constexpr quint64 p2 = 0xC2B2AE3D27D4EB4Full;
constexpr quint64 p3 = 0x165667B19E3779F9ull;
constexpr quint64 p4 = 0x85EBCA77C2B2AE63ull;
constexpr quint64 p5 = 0x27D4EB2F165667C5ull;

// n must lie in 1 to 63, for a shift by 64 is undefined; every call here passes 1 to 31.
quint64 drehe(quint64 x, int n) {
    return (x << n) | (x >> (64 - n));
}

quint64 runde(quint64 summe, quint64 wort) {
    return drehe(summe + wort * p2, 31) * p1;
}

quint64 mische(quint64 summe, quint64 spur) {
    return (summe ^ runde(0, spur)) * p1 + p4;
}

// Little-endian on every machine, so that a journal moves between them.
quint64 wort64(const uchar* p) {
    quint64 w = 0;
    for (int i = 7; i >= 0; --i) w = (w << 8) | p[i];
    return w;
}

quint64 wort32(const uchar* p) {
    return quint64(p[0]) | quint64(p[1]) << 8 | quint64(p[2]) << 16 | quint64(p[3]) << 24;
}

}  // namespace

quint64 streuwert(QByteArrayView bytes) {
    Streuwerter s;
    s.dazu(bytes);
    return s.wert();
}

// Four lanes of 64-bit multiply and rotate over every whole stripe of 32
// bytes, folded at the end; the tail goes in word by word and byte by byte.
Streuwerter::Streuwerter() : spur_{p1 + p2, p2, 0, 0 - p1} {}

void Streuwerter::dazu(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const auto* const ende = p + bytes.size();
    if (p == ende) return;
    gesamt_ += bytes.size();
    // A stripe begun earlier is filled first: 20 bytes waiting and 50 new take 12, run that stripe
    // and leave 38, which is one more stripe and 6 for rest_.
    if (restlaenge_ > 0) {
        const qsizetype n = qMin<qsizetype>(32 - restlaenge_, ende - p);
        std::memcpy(rest_ + restlaenge_, p, static_cast<size_t>(n));
        restlaenge_ += n;
        p += n;
        if (restlaenge_ < 32) return;
        for (int i = 0; i < 4; ++i) spur_[i] = runde(spur_[i], wort64(rest_ + 8 * i));
        restlaenge_ = 0;
    }
    for (; ende - p >= 32; p += 32)
        for (int i = 0; i < 4; ++i) spur_[i] = runde(spur_[i], wort64(p + 8 * i));
    restlaenge_ = ende - p;
    std::memcpy(rest_, p, static_cast<size_t>(restlaenge_));
}

quint64 Streuwerter::wert() const {
    quint64 summe;
    // Under 32 bytes in all no stripe ran, so the lanes hold only their start values and are left
    // out.
    if (gesamt_ >= 32) {
        const quint64* s = spur_;
        summe = drehe(s[0], 1) + drehe(s[1], 7) + drehe(s[2], 12) + drehe(s[3], 18);
        for (int i = 0; i < 4; ++i) summe = mische(summe, s[i]);
    } else {
        summe = p5;
    }
    summe += static_cast<quint64>(gesamt_);
    const uchar* p = rest_;
    const uchar* const ende = rest_ + restlaenge_;
    for (; ende - p >= 8; p += 8) summe = drehe(summe ^ runde(0, wort64(p)), 27) * p1 + p4;
    if (ende - p >= 4) {
        summe = drehe(summe ^ (wort32(p) * p1), 23) * p2 + p3;
        p += 4;
    }
    for (; p < ende; ++p) summe = drehe(summe ^ (*p * p5), 11) * p1;
    summe ^= summe >> 33;
    summe *= p2;
    summe ^= summe >> 29;
    summe *= p3;
    summe ^= summe >> 32;
    return summe;
}
