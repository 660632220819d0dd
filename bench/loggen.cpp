// Writes a test log. The same count, seed and shape give the same file.
//
//   loggen COUNT SEED FILE [SHAPE]
//
// eigen: exactly the form of LDK.ADI (seven fields, <EOR>, CR LF,
//        Windows-1252), with thousands of places;
// klein: the same with every place in small letters, which the reader mends;
// wsjtx: an ASCII export as digital-mode programs write it: a header, some
//        fifteen fields a line in small letters, <eor>, LF;
// utf8:  an export in UTF-8, lengths in bytes, one field a line, a header.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "loggen_orte.h"

namespace {

// splitmix64: tiny, and the same on every platform and compiler.
struct Zufall {
    // The state moves by a fixed step on each call, and the rest only mixes it. So one seed always
    // gives one sequence.
    std::uint64_t zustand;
    std::uint64_t naechste() {
        std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // n must be positive; the result lies from 0 to n-1.
    int bis(int n) { return static_cast<int>(naechste() % static_cast<std::uint64_t>(n)); }
    template <class T, std::size_t N>
    const T& aus(const std::array<T, N>& a) {
        // Draws one element by index with bis(N).
        return a[static_cast<std::size_t>(bis(N))];
    }
};

// The band names are written in small letters, in both the eigen and the utf8 shape.
constexpr std::array<std::string_view, 13> baender = {
    "160m", "80m", "40m", "30m", "20m", "17m", "15m", "12m", "10m", "6m", "2m", "70cm", "23cm"};
constexpr std::array<std::string_view, 4> modes = {"CW", "SSB", "FM", "RTTY"};
constexpr std::array<std::string_view, 14> praefixe = {"DL", "DK", "DJ", "DO", "DB", "DC", "DD",
                                                       "DF", "DG", "DH", "DM", "DN", "DA", "DR"};

char buchstabe(Zufall& z) {
    return static_cast<char>('A' + z.bis(26));
}

// Prefix, one digit, and 1 to 5 letters, for example DK3A up to DK3ABCDE.
std::string rufzeichen(Zufall& z) {
    std::string r(z.aus(praefixe));
    r += static_cast<char>('0' + z.bis(10));
    const int suffix = 1 + z.bis(5);  // 4 to 8 characters in all
    for (int i = 0; i < suffix; ++i) r += buchstabe(z);
    return r;
}

// Each character after the first letter is a letter with chance 1 in 3, otherwise a digit, for
// example K4Z or B70Q1.
std::string neuerkreis(Zufall& z) {
    std::string k(1, buchstabe(z));
    const int rest = 2 + z.bis(3);  // 3 to 5 characters
    for (int i = 0; i < rest; ++i)
        k += z.bis(3) == 0 ? buchstabe(z) : static_cast<char>('0' + z.bis(10));
    return k;
}

// yyyymmdd from 2004-01-01 to 2026-12-15, days kept to 28 so every one exists.
std::string datum(Zufall& z) {
    char text[9];
    const int jahr = 2004 + z.bis(23);
    const int monat = 1 + z.bis(12);
    // For December 2026 days 1 to 15 are allowed, so the last possible date is 20261215.
    const int tag = 1 + z.bis(jahr == 2026 && monat == 12 ? 15 : 28);
    std::snprintf(text, sizeof text, "%04d%02d%02d", jahr, monat, tag);
    return text;
}

// Gives hhmm in 4 characters. wsjtx appends "15" as seconds and utf8 appends "00".
std::string zeit(Zufall& z) {
    char text[5];
    std::snprintf(text, sizeof text, "%02d%02d", z.bis(24), z.bis(60));
    return text;
}

// A log names a few hundred districts again and again, as a real one does.
struct Kreise {
    // The 400 codes are drawn once, one after another, so a code can occur more than once.
    std::array<std::string, 400> codes;
    explicit Kreise(Zufall& z) {
        for (auto& code : codes) code = neuerkreis(z);
    }
};

// Writes a tag as <TAG:len>value followed by the separator, for example "<CALL:6>DL1ABC ". The
// length is wert.size(), which counts bytes, not characters.
void feld(std::string& zeile, std::string_view tag, std::string_view wert,
          std::string_view danach = " ") {
    zeile += '<';
    zeile += tag;
    zeile += ':';
    zeile += std::to_string(wert.size());
    zeile += '>';
    zeile += wert;
    zeile += danach;
}

struct Quellen {
    Kreise kreise;
    std::vector<std::string> orte = erzeugeorte();
    // The 400 district draws come before any record, so for one seed the records start from the
    // same state of z.
    explicit Quellen(Zufall& z) : kreise(z) {}
    // orte must not be empty, or bis gets 0.
    const std::string& ort(Zufall& z) const {
        return orte[static_cast<std::size_t>(z.bis(static_cast<int>(orte.size())))];
    }
};

void eigenersatz(std::string& zeile, Zufall& z, const Quellen& q, bool klein) {
    feld(zeile, "CALL", rufzeichen(z));
    feld(zeile, "LDK", z.aus(q.kreise.codes));
    // The ternary evaluates only one branch, so both shapes draw the place once. The same seed
    // then gives the same records in eigen and klein, differing only in the place's case.
    feld(zeile, "QTH", klein ? kleingeschrieben(q.ort(z)) : q.ort(z));
    feld(zeile, "QSO_DATE", datum(z));
    feld(zeile, "TIME_ON", zeit(z));
    feld(zeile, "BAND", z.aus(baender));
    feld(zeile, "MODE", z.aus(modes));
    zeile += "<EOR>\r\n";
}

// Two letters A to R, two digits, and with lang two small letters a to x.
std::string locator(Zufall& z, bool lang) {
    std::string l;
    l += static_cast<char>('A' + z.bis(18));
    l += static_cast<char>('A' + z.bis(18));
    l += static_cast<char>('0' + z.bis(10));
    l += static_cast<char>('0' + z.bis(10));
    if (lang) {
        l += static_cast<char>('a' + z.bis(24));
        l += static_cast<char>('a' + z.bis(24));
    }
    return l;
}

std::string rapport(Zufall& z) {
    // The value ranges from -24 to +20. "%+03d" always writes a sign and two digits, so -7 becomes
    // "-07" and 5 becomes "+05".
    const int db = z.bis(45) - 24;
    char text[8];
    std::snprintf(text, sizeof text, "%+03d", db);
    return text;
}

// The bands of the digital modes, with the dial frequency in MHz.
struct Digitalband {
    std::string_view band;
    double mhz;
};
constexpr std::array<Digitalband, 8> digitalbaender = {{{"160m", 1.840},
                                                        {"80m", 3.573},
                                                        {"40m", 7.074},
                                                        {"30m", 10.136},
                                                        {"20m", 14.074},
                                                        {"17m", 18.100},
                                                        {"15m", 21.074},
                                                        {"10m", 28.074}}};

void wsjtxsatz(std::string& zeile, Zufall& z) {
    const std::string tag = datum(z);
    // The seconds are always 15, and time_off keeps the hour and minute with 59 seconds.
    const std::string beginn = zeit(z) + "15";
    const Digitalband& b = z.aus(digitalbaender);
    char frequenz[16];
    // Adds 0 to 2999 Hz to the dial frequency, for example 14.074 plus 1234 Hz gives "14.075234".
    std::snprintf(frequenz, sizeof frequenz, "%.6f", b.mhz + z.bis(3000) / 1e6);
    // One record in five is FT4, written as MODE MFSK with SUBMODE FT4; the rest are FT8.
    const bool ft4 = z.bis(5) == 0;
    feld(zeile, "call", rufzeichen(z));
    feld(zeile, "gridsquare", locator(z, false));
    feld(zeile, "mode", ft4 ? "MFSK" : "FT8");
    if (ft4) feld(zeile, "submode", "FT4");
    feld(zeile, "rst_sent", rapport(z));
    feld(zeile, "rst_rcvd", rapport(z));
    feld(zeile, "qso_date", tag);
    feld(zeile, "time_on", beginn);
    feld(zeile, "qso_date_off", tag);
    feld(zeile, "time_off", beginn.substr(0, 4) + "59");
    feld(zeile, "band", b.band);
    feld(zeile, "freq", frequenz);
    feld(zeile, "station_callsign", "DK9XYZ");
    feld(zeile, "my_gridsquare", "JO40ab");
    feld(zeile, "tx_pwr", z.bis(2) == 0 ? "100" : "50");
    if (z.bis(4) == 0) feld(zeile, "comment", "tnx fer QSO 73");
    zeile += "<eor>\n";
}

// The names are held as single-byte characters and turned into UTF-8 by alsutf8 when written.
constexpr std::array<std::string_view, 12> vornamen = {
    "J\xfcrgen", "Bj\xf6rn", "Hans",    "G\xfcnter", "Uwe",     "Andr\xe9",
    "S\xf6ren",  "Klaus",    "J\xf6rg", "Peter",     "Ren\xe9", "Ute"};

void utf8satz(std::string& zeile, Zufall& z, const Quellen& q) {
    // One field per line, with a blank line after each <EOR>.
    const std::string_view zeilenende = "\n";
    feld(zeile, "CALL", rufzeichen(z), zeilenende);
    feld(zeile, "QSO_DATE", datum(z), zeilenende);
    feld(zeile, "TIME_ON", zeit(z) + "00", zeilenende);
    feld(zeile, "BAND", z.aus(baender), zeilenende);
    feld(zeile, "MODE", z.aus(modes), zeilenende);
    feld(zeile, "RST_SENT", "59", zeilenende);
    feld(zeile, "RST_RCVD", "59", zeilenende);
    feld(zeile, "NAME", alsutf8(z.aus(vornamen)), zeilenende);
    feld(zeile, "QTH", alsutf8(q.ort(z)), zeilenende);
    feld(zeile, "DARC_DOK", z.aus(q.kreise.codes), zeilenende);
    if (z.bis(3) == 0)
        feld(zeile, "COMMENT",
             alsutf8("Gr\xfc\xdf"
                     "e aus dem Ortsverband"),
             zeilenende);
    zeile += "<EOR>\n\n";
}

// eigen and klein get an empty header and start directly with the first record.
std::string kopf(std::string_view form) {
    std::string k;
    if (form == "wsjtx") {
        k = "WSJT-X ADIF Export\n";
        feld(k, "adif_ver", "3.1.1", "\n");
        feld(k, "created_timestamp", "20261201 120000", "\n");
        feld(k, "programid", "WSJT-X", "\n");
        feld(k, "programversion", "2.6.1", "\n");
        k += "<eoh>\n";
    } else if (form == "utf8") {
        k = "Export eines anderen Logbuchs, Zeichen in UTF-8\n";
        feld(k, "ADIF_VER", "3.1.4", "\n");
        feld(k, "PROGRAMID", "Testexport", "\n");
        k += "<EOH>\n\n";
    }
    return k;
}

bool schreibe(std::FILE* datei, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), datei) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
    // With three arguments the shape is eigen.
    const std::string_view form = argc == 5 ? argv[4] : "eigen";
    if ((argc != 4 && argc != 5) ||
        (form != "eigen" && form != "klein" && form != "wsjtx" && form != "utf8")) {
        std::fprintf(stderr, "Aufruf: loggen ANZAHL SAAT DATEI [eigen|klein|wsjtx|utf8]\n");
        return 2;
    }
    // A count that is not a number reads as 0, and with 0 or less the file holds only the header.
    const long anzahl = std::strtol(argv[1], nullptr, 10);
    Zufall z{std::strtoull(argv[2], nullptr, 10)};
    // The binary mode writes CR LF and LF exactly as built.
    std::FILE* datei = std::fopen(argv[3], "wb");
    if (!datei) {
        std::perror(argv[3]);
        return 1;
    }
    // Built before the header and the records, so its draws come first.
    const Quellen quellen(z);
    std::string zeile = kopf(form);
    for (long i = 0; i < anzahl; ++i) {
        if (form == "eigen" || form == "klein")
            eigenersatz(zeile, z, quellen, form == "klein");
        else if (form == "wsjtx")
            wsjtxsatz(zeile, z);
        else
            utf8satz(zeile, z, quellen);
        // The buffer is written out whenever it exceeds 65536 bytes, and after the last record.
        if (zeile.size() > (1 << 16) || i + 1 == anzahl) {
            if (!schreibe(datei, zeile)) {
                std::perror(argv[3]);
                return 1;
            }
            zeile.clear();
        }
    }
    // With no records the loop never writes, so the header, possibly empty, is written here.
    if (anzahl == 0 && !schreibe(datei, zeile)) return 1;
    // A failing fclose counts as an error, since data still buffered is written then.
    return std::fclose(datei) == 0 ? 0 : 1;
}
