#include "adif/adifdatei.h"
#include "adif/adifwerte.h"
#include "datei/neuedatei.h"
#include "datei/systemfehler.h"
#include "text/codepage.h"

#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

using namespace adif;

static_assert(int(call) == Feldnummer::call && int(qth) == Feldnummer::standort &&
              int(mode) == Feldnummer::mode);

namespace {

// Lines are gathered and handed to the device in blocks of this size: a log
// of a million QSOs in some hundred writes. Blocks of 4 MB were slower here
// in every second run, and never faster.
constexpr qsizetype blockgroesse = qsizetype(1) << 20;

// The bytes gathered for the device. Room is made a field at a time and
// left uncleared, and the field is then written in place, where an append
// each would cost many times the byte.
class Block {
  public:
    explicit Block(qsizetype platz) : bytes_(new char[static_cast<size_t>(platz)]), platz_(platz) {}

    // Room for n bytes more at the end.
    char* mehr(qsizetype n) {
        if (groesse_ + n > platz_) wachse(groesse_ + n);
        char* p = bytes_.get() + groesse_;
        groesse_ += n;
        return p;
    }
    void weniger(qsizetype n) { groesse_ -= n; }

    qsizetype groesse() const { return groesse_; }
    const char* daten() const { return bytes_.get(); }
    void leere() { groesse_ = 0; }

  private:
    void wachse(qsizetype mindestens) {
        platz_ = std::max(platz_ * 2, mindestens);
        std::unique_ptr<char[]> neu(new char[static_cast<size_t>(platz_)]);
        std::memcpy(neu.get(), bytes_.get(), static_cast<size_t>(groesse_));
        bytes_ = std::move(neu);
    }

    std::unique_ptr<char[]> bytes_;
    qsizetype platz_;
    qsizetype groesse_ = 0;
};

// The code page bytes of values that are not plain ASCII. Such values are
// mostly places, which the QSOs of a log share: each is turned into bytes
// once, known by where its characters lie. A shared value lies in one
// place, and no value changes while the log is written.
class Ansibytes {
  public:
    const QByteArray& von(const Teile& teile) {
        const QStringView erster = teile.teil[0];
        if (teile.anzahl == 1 && !erster.isEmpty()) {
            const Schluessel s{reinterpret_cast<quintptr>(erster.data()), erster.size()};
            const auto bekannt = bytes_.find(s);
            if (bekannt != bytes_.end()) return bekannt->second;
            if (bytes_.size() < hoechstens) return bytes_.emplace(s, rechne(teile)).first->second;
        }
        return letzte_ = rechne(teile);
    }

  private:
    using Schluessel = std::pair<quintptr, qsizetype>;
    static constexpr size_t hoechstens = 4096;

    // The length counts the bytes of the code page, which may join a
    // decomposed umlaut into one.
    static QByteArray rechne(const Teile& teile) {
        QByteArray bytes = codepage::zuansi(zusammen(teile));
        bytes.replace('\r', ' ').replace('\n', ' ');
        return bytes;
    }

    std::map<Schluessel, QByteArray> bytes_;
    QByteArray letzte_;
};

// A value never splits its record: CR and LF are written as blanks.
char alsbyte(char16_t c) {
    return (c == u'\r' || c == u'\n') ? ' ' : static_cast<char>(c);
}

qsizetype laenge(const Teile& teile) {
    qsizetype n = 0;
    for (int i = 0; i < teile.anzahl; ++i) n += teile.teil[static_cast<size_t>(i)].size();
    return n;
}

// The pieces as bytes from p on, one byte a character, when every character
// is ASCII; false otherwise, and the bytes written are of no use then.
bool alsascii(char* p, const Teile& teile) {
    char16_t alle = 0;
    for (int i = 0; i < teile.anzahl; ++i)
        for (const QChar c : teile.teil[static_cast<size_t>(i)]) {
            alle |= c.unicode();
            *p++ = alsbyte(c.unicode());
        }
    return alle < 0x80;
}

// Decimal, without leading zeros; where the digits end.
char* zahl(char* p, qsizetype wert) {
    char ziffern[24];
    int n = 0;
    do {
        ziffern[n++] = static_cast<char>('0' + wert % 10);
        wert /= 10;
    } while (wert > 0);
    while (n > 0) *p++ = ziffern[--n];
    return p;
}

char* kopiere(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// "<TAG:length>value " for a value of the given bytes; wert writes them.
template <class Schreiber>
void haengefeldan(Block& block, std::string_view tag, qsizetype laenge, Schreiber&& wert) {
    constexpr qsizetype ziffern = 20;
    const qsizetype platz = static_cast<qsizetype>(tag.size()) + ziffern + laenge + 4;
    char* const anfang = block.mehr(platz);
    char* p = anfang;
    *p++ = '<';
    p = kopiere(p, tag);
    *p++ = ':';
    p = zahl(p, laenge);
    *p++ = '>';
    p = wert(p);
    *p++ = ' ';
    block.weniger(platz - (p - anfang));
}

void haengefeldan(Block& block, std::string_view tag, const Teile& teile, Ansibytes& ansi) {
    const qsizetype vorher = block.groesse();
    bool ascii = true;
    haengefeldan(block, tag, laenge(teile), [&](char* p) {
        ascii = alsascii(p, teile);
        return p + laenge(teile);
    });
    if (ascii) return;
    block.weniger(block.groesse() - vorher);
    const QByteArray& bytes = ansi.von(teile);
    haengefeldan(block, tag, bytes.size(), [&](char* p) {
        return kopiere(p, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    });
}

// The fields whose values repeat through a log (all but the call sign) are
// made into "<TAG:length>value " once for each value and then copied whole,
// known by the value's number in the list's vorrat. Each field keeps a small
// table, a value at the slot its number gives; one that comes back after
// another took its slot is made again.
class Feldbytes {
  public:
    // A short log takes small tables, so that writing it costs no more.
    explicit Feldbytes(int qsos)
        : plaetze_(std::bit_ceil(static_cast<size_t>(std::clamp(qsos, 1, hoechstens)))) {
        for (size_t f = 1; f < felder; ++f) tafel_[f].resize(plaetze_);
    }

    // Appends field f of QSO i.
    void haengean(Block& block, const QsoListe& qsos, int i, int f, Ansibytes& ansi) {
        const std::string_view tag = eigenetags[static_cast<size_t>(f)];
        if (f == call) return haengefeldan(block, tag, geschrieben(f, qsos.feld(i, f)), ansi);
        const Wertvorrat::Kennung k = qsos.kennung(i, f);
        Eintrag& e = tafel_[static_cast<size_t>(f)][k & (plaetze_ - 1)];
        if (e.kennung == k) {
            // All the entry's room at once: a copy of fixed length is a few
            // moves, one of the entry's own length a call.
            std::memcpy(block.mehr(sizeof e.bytes), e.bytes, sizeof e.bytes);
            block.weniger(static_cast<qsizetype>(sizeof e.bytes) - e.laenge);
            return;
        }
        const qsizetype vorher = block.groesse();
        haengefeldan(block, tag, geschrieben(f, qsos.feld(i, f)), ansi);
        const qsizetype n = block.groesse() - vorher;
        if (n > static_cast<qsizetype>(sizeof e.bytes)) return;
        e.kennung = k;
        e.laenge = static_cast<quint8>(n);
        std::memcpy(e.bytes, block.daten() + vorher, static_cast<size_t>(n));
    }

  private:
    static constexpr int hoechstens = 8192;
    struct Eintrag {
        Wertvorrat::Kennung kennung = ~Wertvorrat::Kennung{0};
        quint8 laenge = 0;
        char bytes[59];
    };
    size_t plaetze_;
    std::array<std::vector<Eintrag>, felder> tafel_;
};

// The list's fields and the record's tags are in the same order.
void haengezeilean(Block& block, const QsoListe& qsos, int i, Feldbytes& felderbytes,
                   Ansibytes& ansi) {
    for (int f = 0; f < felder; ++f) felderbytes.haengean(block, qsos, i, f, ansi);
    constexpr std::string_view ende = "<EOR>\r\n";
    kopiere(block.mehr(static_cast<qsizetype>(ende.size())), ende);
}

void schreibeblock(QIODevice& ziel, const Block& block, const QString& name) {
    errno = 0;
    if (ziel.write(block.daten(), block.groesse()) != block.groesse()) throw systemfehler(name);
}

}  // namespace

void schreibeqsos(const QsoListe& qsos, QIODevice& ziel, const QString& name) {
    // A short log takes no full block: the room is taken and given back at
    // every write, which under the sanitizers costs a page mapping each time.
    Block block(qMin(blockgroesse, static_cast<qsizetype>(qsos.count()) * 128) + 4096);
    Ansibytes ansi;
    Feldbytes felderbytes(qsos.count());
    for (int i = 0; i < qsos.count(); ++i) {
        haengezeilean(block, qsos, i, felderbytes, ansi);
        if (block.groesse() >= blockgroesse) {
            schreibeblock(ziel, block, name);
            block.leere();
        }
    }
    if (block.groesse() > 0) schreibeblock(ziel, block, name);
}

// A link named LDK.ADI stays a link: the file it points to is replaced.
void schreibeqsos(const QsoListe& qsos, const QString& datei) {
    const QFileInfo info(datei);
    const QString ziel = info.isSymLink() ? info.symLinkTarget() : datei;
    Neuedatei neu(ziel);
    neu.wie(ziel);
    schreibeqsos(qsos, neu.datei(), datei);
    neu.ersetze(ziel);
}
