// The limit a reader of these files could reach on this machine: the whole
// file at once, one pass, SSE2 masks for '<' and '>', and for each field
// only the offsets of its name and value and the value's length, kept in
// 2-MB pages. No value is decoded, no case is mended, nothing is checked
// beyond the tag. Its memory is taken and touched before the clock starts,
// so that the kernel's supply of fresh pages does not count as reading; the
// time of that is printed apart (seiten_ms). The clock then sees the read
// from the page cache and the scan, as wall time and as CPU time.
//
//   kwgrenze FILE            the file read into 2-MB pages
//   kwgrenze FILE gemappt    the file mapped (4-KB pages of the page cache;
//                            slower here by the faults)

#include <emmintrin.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

struct Feld {
    std::uint32_t name;
    std::uint32_t wert;
    std::uint32_t laenge;
};

// The bits of '<' and '>' in the file, 64 bytes at a time; a block's masks
// are made once and serve every tag that lies in it.
class Masken {
  public:
    Masken(const char* anfang, const char* ende) : anfang_(anfang), ende_(ende) {}

    // The first byte at or after p that is '<' (welche 0) or '>' (1), or ende.
    const char* naechstes(const char* p, int welche) {
        auto stelle = static_cast<std::size_t>(p - anfang_);
        for (;;) {
            const std::size_t block = stelle & ~std::size_t{63};
            if (anfang_ + block >= ende_) return ende_;
            if (block != block_) lade(block);
            const std::uint64_t m = maske_[welche] & (~std::uint64_t{0} << (stelle - block));
            if (m != 0) return anfang_ + block + static_cast<std::size_t>(__builtin_ctzll(m));
            stelle = block + 64;
        }
    }

  private:
    void lade(std::size_t block) {
        block_ = block;
        const char* p = anfang_ + block;
        if (ende_ - p >= 64) {
            maske_[0] = bits(p, '<');
            maske_[1] = bits(p, '>');
            return;
        }
        maske_[0] = maske_[1] = 0;
        for (std::size_t i = 0; p + i < ende_; ++i) {
            if (p[i] == '<') maske_[0] |= std::uint64_t{1} << i;
            if (p[i] == '>') maske_[1] |= std::uint64_t{1} << i;
        }
    }
    static std::uint64_t bits(const char* p, char c) {
        const __m128i muster = _mm_set1_epi8(c);
        std::uint64_t m = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i teil = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            m |= static_cast<std::uint64_t>(
                     static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(teil, muster))))
                 << (16 * i);
        }
        return m;
    }

    const char* anfang_;
    const char* ende_;
    std::size_t block_ = ~std::size_t{0};
    std::uint64_t maske_[2] = {0, 0};
};

double cpums() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

bool istende(const char* name, std::size_t laenge) {
    return laenge == 3 && (name[0] | 0x20) == 'e' && (name[1] | 0x20) == 'o' &&
           (name[2] | 0x20) == 'r';
}

// An anonymous block of at least n bytes in 2-MB pages, every page touched
// once, so that none faults later.
void* grossseiten(std::size_t n) {
    const std::size_t gross = (n | ((1u << 21) - 1)) + 1;
    void* p = mmap(nullptr, gross, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    madvise(p, gross, MADV_HUGEPAGE);
    for (std::size_t i = 0; i < gross; i += 4096) static_cast<volatile char*>(p)[i] = 0;
    return p;
}

// The whole file: mapped (the pages of the page cache, 4 KB each), or read
// into a block of 2-MB pages made before, which costs a copy and saves the
// faults.
const char* ganzedatei(int fd, std::size_t bytes, bool gemappt, char* puffer) {
    if (bytes == 0) return "";
    if (gemappt) {
        void* p = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        return p == MAP_FAILED ? nullptr : static_cast<const char*>(p);
    }
    if (!puffer) return nullptr;
    for (std::size_t gelesen = 0; gelesen < bytes;) {
        const ssize_t n = read(fd, puffer + gelesen, bytes - gelesen);
        if (n <= 0) return nullptr;
        gelesen += static_cast<std::size_t>(n);
    }
    return puffer;
}

// Room for every field the file could hold, in 2-MB pages.
Feld* feldseiten(std::size_t bytes, std::size_t& platz) {
    platz = bytes / 5 + 1;
    return static_cast<Feld*>(grossseiten(platz * sizeof(Feld)));
}

}  // namespace

int main(int argc, char** argv) {
    const bool gemappt = argc == 3 && std::string_view(argv[2]) == "gemappt";
    if (argc != 2 && !gemappt) {
        std::fprintf(stderr, "Aufruf: kwgrenze DATEI [gemappt]\n");
        return 2;
    }
    const int fd = open(argv[1], O_RDONLY);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const auto bytes = static_cast<std::size_t>(st.st_size);
    const auto seiten = std::chrono::steady_clock::now();
    auto* puffer = gemappt || bytes == 0 ? nullptr : static_cast<char*>(grossseiten(bytes));
    std::size_t platz = 0;
    Feld* felder = feldseiten(bytes, platz);
    const auto start = std::chrono::steady_clock::now();
    const double cpu = cpums();
    const char* anfang = ganzedatei(fd, bytes, gemappt, puffer);
    if (!anfang || !felder) {
        std::perror(argv[1]);
        return 1;
    }
    const char* ende = anfang + bytes;
    std::size_t anzahl = 0;
    long saetze = 0;
    Masken masken(anfang, ende);
    for (const char* p = anfang;;) {
        const char* auf = masken.naechstes(p, 0);
        if (auf == ende) break;
        const char* zu = masken.naechstes(auf + 1, 1);
        if (zu == ende) break;
        const char* name = auf + 1;
        const char* doppelpunkt = name;
        while (doppelpunkt < zu && *doppelpunkt != ':') ++doppelpunkt;
        if (doppelpunkt == zu) {
            if (istende(name, zu - name)) ++saetze;
            p = zu + 1;
            continue;
        }
        std::uint32_t laenge = 0;
        for (const char* z = doppelpunkt + 1; z < zu && *z >= '0' && *z <= '9'; ++z)
            laenge = laenge * 10 + static_cast<std::uint32_t>(*z - '0');
        const char* wert = zu + 1;
        if (laenge > static_cast<std::size_t>(ende - wert))
            laenge = static_cast<std::uint32_t>(ende - wert);
        if (anzahl < platz)
            felder[anzahl++] = {static_cast<std::uint32_t>(name - anfang),
                                static_cast<std::uint32_t>(wert - anfang), laenge};
        p = wert + laenge;
    }
    const auto fertig = std::chrono::steady_clock::now();
    const auto ms = [](auto von, auto bis) {
        return std::chrono::duration<double, std::milli>(bis - von).count();
    };
    std::printf("grenze_ms=%.3f grenze_cpu_ms=%.3f seiten_ms=%.3f saetze=%ld felder=%zu\n",
                ms(start, fertig), cpums() - cpu, ms(seiten, start), saetze, anzahl);
    return 0;
}
