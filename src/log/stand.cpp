#include "log/stand.h"

#include <QHash>
#include <algorithm>
#include <bit>

namespace {

// Texts to indices, in the order they came. The log list holds one text
// for all QSOs with the same value, so most look-ups end at a small cache of
// the text's address and never hash the characters.
class Kennungen {
  public:
    // -1 for a text that is not there yet.
    int finde(QStringView text) const { return index_.value(text.toString(), -1); }
    // The same through the cache: only for texts that outlive this object,
    // since a freed text's address may come back with other characters.
    int suche(QStringView text) {
        Platz& p = cache_[platz(text)];
        if (p.daten == text.data() && p.laenge == text.size()) return p.index;
        const int i = finde(text);
        if (i >= 0) p = {text.data(), text.size(), i};
        return i;
    }
    int fuegean(QStringView text) {
        const int i = static_cast<int>(index_.size());
        index_.insert(text.toString(), i);
        return i;
    }

  private:
    static constexpr size_t plaetze = 4096;
    struct Platz {
        const QChar* daten = nullptr;
        qsizetype laenge = -1;
        int index = -1;
    };
    static size_t platz(QStringView text) {
        return (reinterpret_cast<quintptr>(text.data()) >> 3) % plaetze;
    }
    std::vector<Platz> cache_ = std::vector<Platz>(plaetze);
    QHash<QString, int> index_;
};

// The modes of each district on each band, 64 to a word: a dense field for
// the bands of the band list and the first 64 modes, which is what a log
// holds; a hash for what other programs' files may add beyond them.
struct Zelle {
    int zeile;
    int band;
    int wort;
    bool operator==(const Zelle&) const = default;
};

size_t qHash(const Zelle& z, size_t saat = 0) {
    return qHashMulti(saat, z.zeile, z.band, z.wort);
}

class Zellen {
  public:
    explicit Zellen(int baender) : baender_(static_cast<size_t>(baender)) {}

    void setze(int zeile, int band, int mode) {
        const quint64 bit = quint64(1) << (mode % 64);
        if (static_cast<size_t>(band) < baender_ && mode < 64) {
            const size_t stelle = static_cast<size_t>(zeile) * baender_ + static_cast<size_t>(band);
            if (stelle >= dicht_.size()) dicht_.resize((static_cast<size_t>(zeile) + 1) * baender_);
            dicht_[stelle] |= bit;
        } else {
            rest_[Zelle{zeile, band, mode / 64}] |= bit;
        }
    }

    template <class F>
    void fuerjede(F&& f) const {
        for (size_t i = 0; i < dicht_.size(); ++i)
            if (dicht_[i] != 0)
                f(static_cast<int>(i / baender_), static_cast<int>(i % baender_), 0, dicht_[i]);
        for (auto it = rest_.cbegin(); it != rest_.cend(); ++it)
            f(it.key().zeile, it.key().band, it.key().wort, it.value());
    }

  private:
    size_t baender_;
    std::vector<quint64> dicht_;
    QHash<Zelle, quint64> rest_;
};

// The code is the text before the first ";", the name the field after it.
void nimmzeile(Stand& stand, Kennungen& codes, const QString& zeile) {
    const qsizetype trenner = zeile.indexOf(u';');
    if (trenner <= 0) return;  // no code: such a line matches nothing
    const QString code = zeile.left(trenner);
    if (codes.finde(code) >= 0) return;  // found at its first line
    codes.fuegean(code);
    const QString rest = zeile.mid(trenner + 1);
    stand.zeilen.push_back({code, rest.left(rest.indexOf(u';')), true, {}, 0});
}

void ordneein(Stand& stand, const Zellen& zellen) {
    zellen.fuerjede([&](int z, int band, int wort, quint64 bits) {
        Standzeile& zeile = stand.zeilen[static_cast<size_t>(z)];
        for (; bits != 0; bits &= bits - 1)
            zeile.eintraege.push_back({band, wort * 64 + std::countr_zero(bits)});
    });
    for (Standzeile& zeile : stand.zeilen)
        std::sort(zeile.eintraege.begin(), zeile.eintraege.end());
}

void zaehle(Stand& stand) {
    stand.kreise = 0;
    stand.gearbeitet = 0;
    stand.eintraege = 0;
    stand.kreisejeband.assign(static_cast<size_t>(stand.baender.size()), 0);
    stand.kreisejemode.assign(static_cast<size_t>(stand.modes.size()), 0);
    std::vector<bool> mode(static_cast<size_t>(stand.modes.size()));
    for (Standzeile& zeile : stand.zeilen) {
        zeile.baender = 0;
        std::fill(mode.begin(), mode.end(), false);
        for (size_t i = 0; i < zeile.eintraege.size(); ++i) {
            const Eintrag& e = zeile.eintraege[i];
            const bool neuesband = i == 0 || zeile.eintraege[i - 1].band != e.band;
            if (neuesband) ++zeile.baender;
            if (zeile.inliste && neuesband) ++stand.kreisejeband[static_cast<size_t>(e.band)];
            mode[static_cast<size_t>(e.mode)] = true;
        }
        stand.eintraege += zeile.paare();
        if (!zeile.inliste) continue;
        ++stand.kreise;
        if (zeile.gearbeitet()) ++stand.gearbeitet;
        for (size_t m = 0; m < mode.size(); ++m)
            if (mode[m]) ++stand.kreisejemode[m];
    }
}

// The lists of the entry form begin with "-", which stands for nothing.
QStringList ohnestrich(const QStringList& liste) {
    QStringList l = liste;
    l.removeAll(QStringLiteral("-"));
    return l;
}

}  // namespace

std::vector<int> Standzeile::modesauf(int band) const {
    std::vector<int> m;
    for (const Eintrag& e : eintraege)
        if (e.band == band) m.push_back(e.mode);
    return m;
}

QString Stand::zelltext(const Standzeile& zeile, int band) const {
    QStringList texte;
    for (int m : zeile.modesauf(band)) texte.append(modes.at(m));
    return texte.join(u' ');
}

Stand rechnestand(const QsoListe& qsos, const QStringList& ldkzeilen, const QStringList& baender,
                  const QStringList& modes) {
    Stand stand;
    Kennungen codes;
    Kennungen bandindex;
    Kennungen modeindex;
    for (const QString& zeile : ldkzeilen) nimmzeile(stand, codes, zeile);
    stand.baender = ohnestrich(baender);
    stand.modes = ohnestrich(modes);
    stand.listenbaender = static_cast<int>(stand.baender.size());
    stand.listenmodes = static_cast<int>(stand.modes.size());
    for (const QString& b : std::as_const(stand.baender)) bandindex.fuegean(b);
    for (const QString& m : std::as_const(stand.modes)) modeindex.fuegean(m);

    Zellen zellen(stand.listenbaender);
    for (int i = 0; i < qsos.count(); ++i) {
        const QStringView ldk = qsos.feld(i, Feldnummer::ldk);
        const QStringView band = qsos.feld(i, Feldnummer::band);
        const QStringView mode = qsos.feld(i, Feldnummer::mode);
        if (ldk.isEmpty()) {
            ++stand.ohneldk;
            continue;
        }
        int z = codes.suche(ldk);
        if (z < 0) {
            z = codes.fuegean(ldk);
            stand.zeilen.push_back({ldk.toString(), QString(), false, {}, 0});
        }
        int b = bandindex.suche(band);
        if (b < 0) {
            b = bandindex.fuegean(band);
            stand.baender.append(band.toString());
        }
        int m = modeindex.suche(mode);
        if (m < 0) {
            m = modeindex.fuegean(mode);
            stand.modes.append(mode.toString());
        }
        zellen.setze(z, b, m);
    }
    ordneein(stand, zellen);
    zaehle(stand);
    return stand;
}

Stand nurmode(const Stand& stand, int mode) {
    if (mode < 0) return stand;
    Stand s = stand;
    for (Standzeile& zeile : s.zeilen)
        std::erase_if(zeile.eintraege, [mode](const Eintrag& e) { return e.mode != mode; });
    zaehle(s);
    return s;
}

std::vector<int> standreihe(const Stand& stand, bool nurfehlende, Sortierung sortierung) {
    std::vector<int> reihe;
    for (size_t i = 0; i < stand.zeilen.size(); ++i)
        if (!nurfehlende || !stand.zeilen[i].gearbeitet()) reihe.push_back(static_cast<int>(i));
    const auto vor = [&](int a, int b) {
        const Standzeile& x = stand.zeilen[static_cast<size_t>(a)];
        const Standzeile& y = stand.zeilen[static_cast<size_t>(b)];
        if (x.inliste != y.inliste) return x.inliste;
        if (sortierung == Sortierung::nachanzahl && x.paare() != y.paare())
            return x.paare() > y.paare();
        return x.code < y.code;
    };
    std::stable_sort(reihe.begin(), reihe.end(), vor);
    return reihe;
}

QString summentext(const Stand& stand) {
    const qint64 promille = stand.kreise > 0 ? qint64(stand.gearbeitet) * 1000 / stand.kreise : 0;
    return QStringLiteral("%1 von %2 Kreisen gearbeitet (%3,%4 %)")
        .arg(stand.gearbeitet)
        .arg(stand.kreise)
        .arg(promille / 10)
        .arg(promille % 10);
}

QStringList summen(const Stand& stand) {
    QStringList zeilen{summentext(stand),
                       QStringLiteral("%1 Einträge LDK/Band/Mode").arg(stand.eintraege)};
    QStringList jemode;
    for (qsizetype m = 0; m < stand.modes.size(); ++m)
        jemode.append(QStringLiteral("%1 %2")
                          .arg(stand.modes.at(m))
                          .arg(stand.kreisejemode[static_cast<size_t>(m)]));
    if (!jemode.isEmpty()) zeilen.append(QStringLiteral("Kreise je Mode: ") + jemode.join(u", "));
    const auto fremde = std::count_if(stand.zeilen.begin(), stand.zeilen.end(),
                                      [](const Standzeile& z) { return !z.inliste; });
    if (fremde > 0)
        zeilen.append(
            QStringLiteral("%1 Kreise im Log, die nicht in der Kreisliste stehen").arg(fremde));
    if (stand.ohneldk > 0) zeilen.append(QStringLiteral("%1 QSOs ohne LDK").arg(stand.ohneldk));
    return zeilen;
}

QStringList standkopf(const Stand& stand) {
    return QStringList{QStringLiteral("LDK"), QStringLiteral("Name")} + stand.baender +
           QStringList{QStringLiteral("Bänder"), QStringLiteral("Band/Mode")};
}

QStringList standzellen(const Stand& stand, const Standzeile& zeile) {
    QStringList zellen{zeile.code, zeile.inliste ? zeile.name : QString::fromUtf16(fremdmarke)};
    for (qsizetype b = 0; b < stand.baender.size(); ++b)
        zellen.append(stand.zelltext(zeile, static_cast<int>(b)));
    zellen << QString::number(zeile.baender) << QString::number(zeile.paare());
    return zellen;
}

QStringList standfuss(const Stand& stand) {
    QStringList zellen{QStringLiteral("Kreise je Band"), QString()};
    for (int n : stand.kreisejeband) zellen.append(QString::number(n));
    zellen << QString() << QString();
    return zellen;
}
