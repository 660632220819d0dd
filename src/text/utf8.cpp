/*
 * Reads UTF-8 without losing a byte. anfang gives a lead byte's length and the range of its second
 * byte, sequenz checks one sequence against that, codepunkt assembles its code point, and nuraszii
 * lets each loop skip eight ASCII bytes at once. Mehrbytezaehler counts valid multi-byte sequences
 * against stray bytes, over one buffer or in pieces. dekodiert builds the UTF-16 text, and a stray
 * byte becomes its code page character. nacheinheiten takes the same steps as dekodiert, so a
 * count of UTF-16 units maps back to a byte offset.
 */
#include "text/utf8.h"

#include "text/codepage.h"

#include <cstdint>
#include <cstring>

namespace utf8 {
namespace {

// The length of the sequence a lead byte begins, and the range its second
// byte must lie in (which shuts out overlong forms, surrogates and code
// points above U+10FFFF); 0 for a byte that begins none.
struct Anfang {
    int laenge;
    unsigned char von, bis;
};

Anfang anfang(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
    if (c == 0xE0) return {3, 0xA0, 0xBF};
    if (c == 0xED) return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
    if (c == 0xF0) return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
    if (c == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

bool nuraszii(const unsigned char* p) {
    std::uint64_t acht;
    // memcpy reads the eight bytes without needing p to be aligned.
    std::memcpy(&acht, p, sizeof acht);
    // The mask keeps the top bit of each byte, so the test holds only when all eight are below
    // 0x80.
    return (acht & 0x8080808080808080ULL) == 0;
}

// The length of the valid sequence at p (1 for ASCII); 0 when p begins
// none; -1 when the bytes end inside a sequence that is valid so far.
int sequenz(const unsigned char* p, const unsigned char* e) {
    if (*p < 0x80) return 1;
    const Anfang a = anfang(*p);
    if (a.laenge == 0) return 0;
    for (int i = 1; i < a.laenge; ++i) {
        if (p + i == e) return -1;
        const unsigned char c = p[i];
        // Only the second byte has a range of its own. Example: E0 80 80 would be an overlong
        // form, and 0x80 lies below 0xA0, so the result is 0.
        const unsigned char von = i == 1 ? a.von : 0x80;
        const unsigned char bis = i == 1 ? a.bis : 0xBF;
        if (c < von || c > bis) return 0;
    }
    return a.laenge;
}

char32_t codepunkt(const unsigned char* p, int laenge) {
    // Indexed by length, the mask keeps the lead byte's payload bits. Example: C3 A4 gives 0xC3 &
    // 0x1F = 0x03, then (0x03 << 6) | 0x24 = 0xE4, which is "ä".
    constexpr unsigned char fuehrung[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = p[0] & fuehrung[laenge];
    for (int i = 1; i < laenge; ++i) c = (c << 6) | (p[i] & 0x3F);
    return c;
}

}  // namespace

bool hatbom(QByteArrayView bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
           static_cast<unsigned char>(bytes[1]) == 0xBB &&
           static_cast<unsigned char>(bytes[2]) == 0xBF;
}

bool mitmehrbyte(QByteArrayView bytes, bool offen) {
    Mehrbytezaehler z;
    z.zaehle(bytes, true, offen);
    return z.ja();
}

qsizetype Mehrbytezaehler::zaehle(QByteArrayView bytes, bool letzte, bool offen) {
    const auto* const a = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* p = a;
    const auto* const e = p + bytes.size();
    while (p < e) {
        if (e - p >= 8 && nuraszii(p)) {
            p += 8;
            continue;
        }
        const int n = sequenz(p, e);
        // A cut sequence stops the count, and its offset is returned so the caller can hand these
        // bytes over again with the next piece. Only at the last piece, and when the bytes did not
        // break off, do its bytes count as stray, one at a time.
        if (n < 0 && (offen || !letzte)) break;
        if (n > 1) {
            ++mehrbyte;
            p += n;
        } else {
            if (n <= 0) ++fremd;
            ++p;
        }
    }
    return p - a;
}

qsizetype nacheinheiten(const char* bytes, qsizetype von, qsizetype bis, qsizetype n) {
    const auto* const anfang = reinterpret_cast<const unsigned char*>(bytes);
    const auto* p = anfang + von;
    const auto* const e = anfang + bis;
    while (n > 0) {
        // n >= 8 keeps the fast path from stepping past the n-th unit.
        if (n >= 8 && e - p >= 8 && nuraszii(p)) {
            p += 8;
            n -= 8;
            continue;
        }
        if (p == e) return -1;
        const int laenge = sequenz(p, e);
        // A four-byte sequence lies above U+FFFF and decodes to a surrogate pair. Every other
        // valid sequence, and every stray or cut byte, gives one unit, as it does in dekodiert.
        const int einheiten = laenge == 4 ? 2 : 1;
        // The pair would be split by the n-th unit, so there is no byte position to return.
        if (einheiten > n) return -1;
        p += laenge > 0 ? laenge : 1;
        n -= einheiten;
    }
    return p - anfang;
}

QString dekodiert(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const e = p + bytes.size();
    // No sequence gives more UTF-16 units than it has bytes.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    QChar* const beginn = ziel;
    while (p < e) {
        if (e - p >= 8 && nuraszii(p)) {
            for (int i = 0; i < 8; ++i) *ziel++ = QChar(p[i]);
            p += 8;
            continue;
        }
        const int n = sequenz(p, e);
        if (n <= 0) {
            *ziel++ = codepage::zeichen(*p++);
            continue;
        }
        const char32_t c = codepunkt(p, n);
        if (QChar::requiresSurrogates(c)) {
            *ziel++ = QChar(QChar::highSurrogate(c));
            *ziel++ = QChar(QChar::lowSurrogate(c));
        } else {
            *ziel++ = QChar(static_cast<char16_t>(c));
        }
        p += n;
    }
    // The text was sized for the worst case of one unit per byte, so it is cut back to the units
    // actually written.
    text.truncate(ziel - beginn);
    return text;
}

}  // namespace utf8
