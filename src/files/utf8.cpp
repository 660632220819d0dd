#include "files/utf8.h"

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
    std::memcpy(&acht, p, sizeof acht);
    return (acht & 0x8080808080808080ULL) == 0;
}

}  // namespace

bool hatbom(QByteArrayView bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
           static_cast<unsigned char>(bytes[1]) == 0xBB &&
           static_cast<unsigned char>(bytes[2]) == 0xBF;
}

bool mitmehrbyte(QByteArrayView bytes, bool offen) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const e = p + bytes.size();
    bool mehrbyte = false;
    while (p < e) {
        if (e - p >= 8 && nuraszii(p)) {
            p += 8;
            continue;
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const Anfang a = anfang(*p);
        if (a.laenge == 0) return false;
        for (int i = 1; i < a.laenge; ++i) {
            if (p + i == e) return offen && mehrbyte;
            const unsigned char c = p[i];
            const unsigned char von = i == 1 ? a.von : 0x80;
            const unsigned char bis = i == 1 ? a.bis : 0xBF;
            if (c < von || c > bis) return false;
        }
        mehrbyte = true;
        p += a.laenge;
    }
    return mehrbyte;
}

}  // namespace utf8
