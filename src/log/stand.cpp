#include "log/stand.h"

#include <QHash>
#include <QtGlobal>
#include <algorithm>
#include <bit>

namespace {

// The texts of one field of the log to indices. The log list holds a
// number for each text, shared by all QSOs with the same value, so a text is
// looked up once and then found by its number; a text under a number of its
// own (a read keeps some texts apart) is found by its characters.
class Kennungen {
  public:
    template <class Neu>
    int suche(const QsoListe& qsos, int qso, int feld, Neu&& neu) {
        const Wertvorrat::Kennung k = qsos.kennung(qso, feld);
        const auto gefunden = nachnummer_.constFind(k);
        if (gefunden != nachnummer_.cend()) return *gefunden;
        const QStringView text = qsos.feld(qso, feld);
        int i = finde(text);
        if (i < 0) i = fuegean(text, neu(text));
        nachnummer_.insert(k, i);
        return i;
    }
    int finde(QStringView text) const { return nachtext_.value(text.toString(), -1); }
    int fuegean(QStringView text, int i) {
        nachtext_.insert(text.toString(), i);
        return i;
    }

  private:
    QHash<Wertvorrat::Kennung, int> nachnummer_;
    QHash<QString, int> nachtext_;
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

// The rows of the list's districts go by the list's numbers; a code only in
// the log gets the next row when it is first met.
Stand rechnestand(const QsoListe& qsos, const Kreisliste& liste, const QStringList& baender,
                  const QStringList& modes) {
    Stand stand;
    for (int n = 0; n < liste.anzahl(); ++n)
        stand.zeilen.push_back({liste.code(n).toString(), liste.name(n).toString(), true, {}, 0});
    stand.baender = ohnestrich(baender);
    stand.modes = ohnestrich(modes);
    stand.listenbaender = static_cast<int>(stand.baender.size());
    stand.listenmodes = static_cast<int>(stand.modes.size());
    Kennungen codes;
    Kennungen bandindex;
    Kennungen modeindex;
    for (int i = 0; i < stand.listenbaender; ++i) bandindex.fuegean(stand.baender.at(i), i);
    for (int i = 0; i < stand.listenmodes; ++i) modeindex.fuegean(stand.modes.at(i), i);
    const auto neuerkreis = [&](QStringView code) {
        const int n = liste.nummer(code);
        if (n >= 0) return n;
        stand.zeilen.push_back({code.toString(), QString(), false, {}, 0});
        return static_cast<int>(stand.zeilen.size()) - 1;
    };
    const auto neu = [](QStringList& texte) {
        return [&texte](QStringView text) {
            texte.append(text.toString());
            return static_cast<int>(texte.size()) - 1;
        };
    };

    Zellen zellen(stand.listenbaender);
    for (int i = 0; i < qsos.count(); ++i) {
        if (qsos.feld(i, Feldnummer::ldk).isEmpty()) {
            ++stand.ohneldk;
            continue;
        }
        const int z = codes.suche(qsos, i, Feldnummer::ldk, neuerkreis);
        const int b = bandindex.suche(qsos, i, Feldnummer::band, neu(stand.baender));
        const int m = modeindex.suche(qsos, i, Feldnummer::mode, neu(stand.modes));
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
