#include "adif/blocklesen.h"

#include "adif/satzlesen.h"
#include "text/utf8.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <memory>

using namespace adif;

namespace {

// The bytes of a block and, before them, the rest that the last block left
// unread. A rest as big as the block read behind it doubles the next read,
// so that a record or header of any size costs a few reads, not one each.
class Bloecke {
  public:
    Bloecke(Lesequelle& quelle, qint64 von, qsizetype block)
        : quelle_(quelle), stelle_(von), block_(block) {}

    // Reads the next block behind the rest; false once the source has
    // nothing behind it.
    bool lies() {
        const qsizetype mehr = std::max(block_, groesse_);
        if (groesse_ + mehr > platz_) wachse(groesse_ + mehr);
        const qsizetype n = quelle_.lies(stelle_, daten_.get() + groesse_, mehr);
        stelle_ += n;
        groesse_ += n;
        return n == mehr;
    }

    // Keeps the bytes from ab on for the next block.
    void behalte(qsizetype ab) {
        groesse_ -= ab;
        std::memmove(daten_.get(), daten_.get() + ab, static_cast<size_t>(groesse_));
    }

    const char* daten() const { return daten_.get(); }
    qsizetype groesse() const { return groesse_; }

  private:
    void wachse(qsizetype platz) {
        std::unique_ptr<char[]> neu(new char[static_cast<size_t>(platz)]);
        if (groesse_ > 0) std::memcpy(neu.get(), daten_.get(), static_cast<size_t>(groesse_));
        daten_ = std::move(neu);
        platz_ = platz;
    }

    Lesequelle& quelle_;
    qint64 stelle_;
    qsizetype block_;
    std::unique_ptr<char[]> daten_;
    qsizetype platz_ = 0;
    qsizetype groesse_ = 0;
};

// The source from byte von to its end, as lies reads a whole text.
std::optional<bool> liesbloecke(QsoListe& qsos, Lesequelle& quelle, qint64 von, Weise weise,
                                qsizetype block, Entscheidung& entscheide) {
    Bloecke bloecke(quelle, von, block);
    Lesung<char> lesung(qsos, weise, entscheide);
    for (;;) {
        const bool offen = bloecke.lies();
        const Ausgang a =
            lesung.block(bloecke.daten(), bloecke.groesse(), offen, !quelle.abgebrochen());
        if (a == Ausgang::abgebrochen) return std::nullopt;
        if (a == Ausgang::fertig) return lesung.unser();
        bloecke.behalte(lesung.rest());
    }
}

// Whether all bytes of the source read as UTF-8, as utf8::mitmehrbyte
// judges them; a sequence cut between two blocks waits for the next.
bool mitmehrbyte(Lesequelle& quelle, qsizetype block) {
    const std::unique_ptr<char[]> puffer(new char[static_cast<size_t>(block) + 4]);
    utf8::Mehrbytezaehler zaehler;
    qint64 von = 0;
    qsizetype behalten = 0;
    for (;;) {
        const qsizetype n = quelle.lies(von, puffer.get() + behalten, block);
        von += n;
        const qsizetype da = behalten + n;
        const bool letzte = n == 0;
        const qsizetype genommen =
            zaehler.zaehle({puffer.get(), da}, letzte, letzte && quelle.abgebrochen());
        if (letzte) return zaehler.ja();
        behalten = da - genommen;
        std::memmove(puffer.get(), puffer.get() + genommen, static_cast<size_t>(behalten));
    }
}

QByteArray alles(Lesequelle& quelle, qint64 von, qsizetype block) {
    QByteArray bytes;
    for (;;) {
        const qsizetype alt = bytes.size();
        bytes.resize(alt + block);
        const qsizetype n = quelle.lies(von, bytes.data() + alt, block);
        bytes.resize(alt + n);
        von += n;
        if (n < block) return bytes;
    }
}

}  // namespace

// The rule of the whole text: our own form in the code page, whatever else
// its bytes may be; another that reads as UTF-8 in UTF-8, from its start
// again; a file with a byte-order mark as the mark says. A UTF-16 file is
// rare and small, and read whole.
bool ladeinbloecken(QsoListe& qsos, Lesequelle& quelle, qsizetype blockgroesse) {
    char kopf[3];
    const QByteArrayView anfang(kopf, quelle.lies(0, kopf, sizeof kopf));
    if (const auto kodierung = utf16(anfang)) {
        const QString text = QStringDecoder(*kodierung).decode(alles(quelle, 2, blockgroesse));
        return lies16(qsos, text, !quelle.abgebrochen(), {});
    }
    Entscheidung weiter;
    if (utf8::hatbom(anfang)) {
        liesbloecke(qsos, quelle, 3, {true, false}, blockgroesse, weiter);
        return false;
    }
    QsoListe codepage;
    Entscheidung codepagebleibt([&] { return !mitmehrbyte(quelle, blockgroesse); });
    const std::optional<bool> eigen =
        liesbloecke(codepage, quelle, 0, {}, blockgroesse, codepagebleibt);
    if (!eigen) {
        liesbloecke(qsos, quelle, 0, {true, false}, blockgroesse, weiter);
        return false;
    }
    qsos.append(std::move(codepage));
    return *eigen;
}
