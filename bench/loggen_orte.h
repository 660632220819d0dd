/*
 * Joins every prefix, stem and ending into a place name in Windows-1252 bytes, 8 × 40 × 16 = 5120
 * names. The two helpers below each take one such name. One lowers its letters as a careless
 * export would, and the other turns its bytes into UTF-8.
 */
#pragma once

// Thousands of German-looking places for the test logs, built from a few
// parts, in Windows-1252 and in our own case form (each word's first letter
// a capital). \xe4 ä, \xf6 ö, \xfc ü, \xdf ß, \xd6 Ö, \xdc Ü.

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> erzeugeorte() {
    // The empty first entry gives names with no prefix. "Gro\xdf-" ends in a hyphen and "Ober" in
    // a letter, so with these two the stem follows without a space.
    constexpr std::array<std::string_view, 8> vorne = {"",     "Bad ",     "Sankt ", "Alt ",
                                                       "Neu ", "Gro\xdf-", "Klein ", "Ober"};
    // The stem "\xdc" "ber" is split into two literals because a hex escape takes every hex digit
    // after it, so "\xdcber" would pull b and e into the escape.
    constexpr std::array<std::string_view, 40> stamm = {"M\xfcnch",
                                                        "K\xf6nigs",
                                                        "L\xfcne",
                                                        "Hohen",
                                                        "F\xfcrsten",
                                                        "Wald",
                                                        "Stein",
                                                        "Rosen",
                                                        "Lin",
                                                        "Eschen",
                                                        "\xd6sten",
                                                        "Br\xfc",
                                                        "Wei\xdf",
                                                        "Schwarz",
                                                        "Gr\xfcn",
                                                        "Sch\xf6n",
                                                        "Rot",
                                                        "Ham",
                                                        "Ober",
                                                        "Nieder",
                                                        "Holz",
                                                        "Berg",
                                                        "Kirch",
                                                        "Mar",
                                                        "Frei",
                                                        "Hein",
                                                        "Wolfs",
                                                        "B\xe4ren",
                                                        "Fuchs",
                                                        "Adels",
                                                        "\xdc"
                                                        "ber",
                                                        "Ried",
                                                        "Fried",
                                                        "Lauter",
                                                        "Elster",
                                                        "Mittel",
                                                        "Sand",
                                                        "Wies",
                                                        "D\xfcren",
                                                        "G\xf6rlitz"};
    // The last three endings carry further words, each with a capital, so names such as "Rosenberg
    // Am Main" keep the case form.
    constexpr std::array<std::string_view, 16> hinten = {
        "burg",  "heim",         "dorf",         "hausen",
        "stadt", "feld",         "bach",         "ingen",
        "au",    "rode",         "hofen",        "brunn",
        "stedt", "berg Am Main", " An Der Ruhr", "walde Ob Der Tauber"};
    std::vector<std::string> orte;
    // The exact count, 5120, is reserved so that push_back never reallocates.
    orte.reserve(vorne.size() * stamm.size() * hinten.size());
    for (std::string_view v : vorne)
        for (std::string_view s : stamm)
            for (std::string_view h : hinten) {
                std::string ort(v);
                // After "Ober" the part goes on in small letters.
                if (v == "Ober" && !s.empty()) {
                    ort += s;
                    // The stem's first letter sits right after the prefix, at index 4. "Ober" +
                    // "Wald" gives "Oberwald", and "Ober" + "\xd6sten" turns 0xD6 into 0xF6,
                    // because in Windows-1252 a capital umlaut lies 0x20 below its small one. No
                    // stem starts with Ä, so only Ö and Ü are handled.
                    char& erster = ort[v.size()];
                    if (erster >= 'A' && erster <= 'Z')
                        erster = static_cast<char>(erster - 'A' + 'a');
                    else if (erster == '\xd6' || erster == '\xdc')
                        erster = static_cast<char>(erster + 0x20);
                } else {
                    ort += s;
                }
                ort += h;
                orte.push_back(ort);
            }
    return orte;
}

// The same place as a careless export writes it: all in small letters.
inline std::string kleingeschrieben(std::string ort) {
    // Each byte is lowered in place. A to Z move by the ASCII offset, and Ä, Ö and Ü (0xC4, 0xD6,
    // 0xDC) move by adding 0x20. ß has no capital, and all other bytes stay as they are.
    for (char& c : ort) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '\xc4' || c == '\xd6' || c == '\xdc') c = static_cast<char>(c + 0x20);
    }
    return ort;
}

// Windows-1252 to UTF-8, for the few letters beyond ASCII these places hold.
inline std::string alsutf8(std::string_view text) {
    std::string aus;
    for (char c : text) {
        // The cast stops bytes at 0x80 and above from being negative where char is signed, which
        // would send them down the ASCII branch.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            aus += c;
        } else {
            // The two bytes are the UTF-8 form of code point b. For example, 0xFC becomes 0xC0|3 =
            // 0xC3 followed by 0x80|0x3C = 0xBC. This matches Windows-1252 for the letters these
            // names use, which all lie between 0xC4 and 0xFC.
            aus += static_cast<char>(0xC0 | (b >> 6));
            aus += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return aus;
}
