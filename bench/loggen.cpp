// Writes a test log in exactly the form of LDK.ADI: seven fields, <EOR>,
// CR LF, Windows-1252. The same count and seed give the same file.
//
//   loggen COUNT SEED FILE

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// splitmix64: tiny, and the same on every platform and compiler.
struct Zufall {
    std::uint64_t zustand;
    std::uint64_t naechste() {
        std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int bis(int n) { return static_cast<int>(naechste() % static_cast<std::uint64_t>(n)); }
    template <class T, std::size_t N>
    const T& aus(const std::array<T, N>& a) {
        return a[static_cast<std::size_t>(bis(N))];
    }
};

// Places in Windows-1252: \xe4 ä, \xf6 ö, \xfc ü, \xdf ß, \xd6 Ö, \xdc Ü.
constexpr std::array<std::string_view, 32> orte = {"Bad Homburg Vor Der H\xf6he",
                                                   "Garmisch-Partenkirchen",
                                                   "M\xf6nchengladbach",
                                                   "L\xfc"
                                                   "neburg",
                                                   "Halle (Saale)",
                                                   "Frankfurt Am Main",
                                                   "St.Ingbert",
                                                   "Neustadt An Der Weinstra\xdf"
                                                   "e",
                                                   "Bad T\xf6lz",
                                                   "\xd6hringen",
                                                   "W\xfcrzburg",
                                                   "M\xfcllheim",
                                                   "Sankt Peter-Ording",
                                                   "Schw\xe4"
                                                   "bisch Gm\xfcnd",
                                                   "Gro\xdf-Gerau",
                                                   "K\xf6ln",
                                                   "M\xfcnchen",
                                                   "Hamburg",
                                                   "Berlin",
                                                   "D\xfcsseldorf",
                                                   "N\xfcrnberg",
                                                   "Saarbr\xfc"
                                                   "cken",
                                                   "Bad Kreuznach",
                                                   "Rothenburg Ob Der Tauber",
                                                   "\xdc"
                                                   "berlingen",
                                                   "Villingen-Schwenningen",
                                                   "Freiburg Im Breisgau",
                                                   "G\xf6ttingen",
                                                   "Bremen",
                                                   "L\xf6rrach",
                                                   "Wei\xdf"
                                                   "enfels",
                                                   "Fl\xf6rsheim Am Main"};

constexpr std::array<std::string_view, 13> baender = {
    "160m", "80m", "40m", "30m", "20m", "17m", "15m", "12m", "10m", "6m", "2m", "70cm", "23cm"};
constexpr std::array<std::string_view, 4> modes = {"CW", "SSB", "FM", "RTTY"};
constexpr std::array<std::string_view, 14> praefixe = {"DL", "DK", "DJ", "DO", "DB", "DC", "DD",
                                                       "DF", "DG", "DH", "DM", "DN", "DA", "DR"};

char buchstabe(Zufall& z) {
    return static_cast<char>('A' + z.bis(26));
}

std::string rufzeichen(Zufall& z) {
    std::string r(z.aus(praefixe));
    r += static_cast<char>('0' + z.bis(10));
    const int suffix = 1 + z.bis(5);  // 4 to 8 characters in all
    for (int i = 0; i < suffix; ++i) r += buchstabe(z);
    return r;
}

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
    const int tag = 1 + z.bis(jahr == 2026 && monat == 12 ? 15 : 28);
    std::snprintf(text, sizeof text, "%04d%02d%02d", jahr, monat, tag);
    return text;
}

std::string zeit(Zufall& z) {
    char text[5];
    std::snprintf(text, sizeof text, "%02d%02d", z.bis(24), z.bis(60));
    return text;
}

// A log names a few hundred districts again and again, as a real one does.
struct Kreise {
    std::array<std::string, 400> codes;
    explicit Kreise(Zufall& z) {
        for (auto& code : codes) code = neuerkreis(z);
    }
};

void feld(std::string& zeile, std::string_view tag, std::string_view wert) {
    zeile += '<';
    zeile += tag;
    zeile += ':';
    zeile += std::to_string(wert.size());
    zeile += '>';
    zeile += wert;
    zeile += ' ';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: loggen ANZAHL SAAT DATEI\n");
        return 2;
    }
    const long anzahl = std::strtol(argv[1], nullptr, 10);
    Zufall z{std::strtoull(argv[2], nullptr, 10)};
    std::FILE* datei = std::fopen(argv[3], "wb");
    if (!datei) {
        std::perror(argv[3]);
        return 1;
    }
    const Kreise kreise(z);
    std::string zeile;
    for (long i = 0; i < anzahl; ++i) {
        zeile.clear();
        feld(zeile, "CALL", rufzeichen(z));
        feld(zeile, "LDK", z.aus(kreise.codes));
        feld(zeile, "QTH", z.aus(orte));
        feld(zeile, "QSO_DATE", datum(z));
        feld(zeile, "TIME_ON", zeit(z));
        feld(zeile, "BAND", z.aus(baender));
        feld(zeile, "MODE", z.aus(modes));
        zeile += "<EOR>\r\n";
        if (std::fwrite(zeile.data(), 1, zeile.size(), datei) != zeile.size()) {
            std::perror(argv[3]);
            return 1;
        }
    }
    return std::fclose(datei) == 0 ? 0 : 1;
}
