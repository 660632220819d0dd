/*
 * Counts which districts were worked on which band and mode. Rows follow the Kreisliste, and codes
 * not on it get rows appended after. Bands or modes not in the form's lists get new columns, and
 * wachse grows every table to match. Each row keeps entries sorted by band, then mode, with a QSO
 * count. Two Zaehlungen, one for listed rows and one for foreign rows, count the rows with an
 * entry per pair, per band, per mode and in all.
 */
#include "log/stand.h"

#include "log/fehler.h"

#include <algorithm>
#include <array>

namespace {

// The lists of the entry form begin with "-", which stands for nothing.
QStringList ohnestrich(const QStringList& liste) {
    QStringList l = liste;
    l.removeAll(QStringLiteral("-"));
    return l;
}

int& zelle(std::vector<std::vector<int>>& tafel, int band, int mode) {
    return tafel[static_cast<size_t>(band)][static_cast<size_t>(mode)];
}

int summe(const std::vector<std::vector<int>>& tafel, const Standfilter& f) {
    int n = 0;
    for (size_t b = 0; b < tafel.size(); ++b)
        for (size_t m = 0; m < tafel[b].size(); ++m)
            if (f.passt({int(b), int(m), 0})) n += tafel[b][m];
    return n;
}

// The log list holds one number for each text, shared by all QSOs with the
// same value: each text of a field is looked up once, then known by it. The
// numbers of a field repeat from QSO to QSO, so a small table of the last
// ones spares most look-ups in the hash.
class Nachnummer {
  public:
    template <class Suche>
    int finde(const QsoListe& qsos, int qso, int feld, Suche&& suche) {
        const Wertvorrat::Kennung k = qsos.kennung(qso, feld);
        // A direct-mapped cache of 256 slots: number 300 goes to slot 300 % 256 = 44, and a hit
        // there skips the hash.
        Zuletzt& z = zuletzt_[k % zuletzt_.size()];
        if (z.kennung == k) return z.index;
        const auto gefunden = index_.constFind(k);
        // Only a number found in neither table reaches suche, and its result is then kept in both.
        const int i = gefunden != index_.cend() ? *gefunden : suche(qsos.feld(qso, feld));
        if (gefunden == index_.cend()) index_.insert(k, i);
        z = {k, i};
        return i;
    }

  private:
    struct Zuletzt {
        Wertvorrat::Kennung kennung = ~Wertvorrat::Kennung(0);
        int index = -1;
    };
    std::array<Zuletzt, 256> zuletzt_{};
    QHash<Wertvorrat::Kennung, int> index_;
};

}  // namespace

// One row for each district of the list; rows for other codes are appended later by zeilevon.
Stand::Stand(const Kreisliste& liste, const QStringList& baender, const QStringList& modes)
    : liste_(&liste),
      baender_(ohnestrich(baender)),
      modes_(ohnestrich(modes)),
      zeilen_(static_cast<size_t>(liste.anzahl())) {
    for (int i = 0; i < baender_.size(); ++i) bandnach_.insert(baender_.at(i), i);
    for (int i = 0; i < modes_.size(); ++i) modenach_.insert(modes_.at(i), i);
    wachse();
}

// Every count has a place for each band and mode there is.
void Stand::wachse() {
    const auto b = static_cast<size_t>(baender_.size());
    const auto m = static_cast<size_t>(modes_.size());
    // resize keeps the counts already there and gives new places zero.
    for (auto* tafel : {&inliste_.paar, &fremd_.paar, &ohneldk_}) {
        tafel->resize(b);
        for (auto& zeile : *tafel) zeile.resize(m);
    }
    for (Zaehlung* z : {&inliste_, &fremd_}) {
        z->band.resize(b);
        z->mode.resize(m);
    }
}

void Stand::nimm(const QsoListe& qsos) {
    Nachnummer codes;
    Nachnummer baender;
    Nachnummer modes;
    Standaenderung a;
    for (int i = 0; i < qsos.count(); ++i) {
        // Unknown bands and modes become new columns here; this overload does not return the
        // Standaenderung that records it.
        const int b = baender.finde(qsos, i, Feldnummer::band, [&](QStringView t) {
            return index(baender_, bandnach_, t, true, a);
        });
        const int m = modes.finde(qsos, i, Feldnummer::mode, [&](QStringView t) {
            return index(modes_, modenach_, t, true, a);
        });
        // A QSO without a district counts only in ohneldk_, as QSOs rather than as rows.
        if (qsos.feld(i, Feldnummer::ldk).isEmpty()) {
            ++zelle(ohneldk_, b, m);
            continue;
        }
        const int z = codes.finde(qsos, i, Feldnummer::ldk,
                                  [&](QStringView code) { return zeilevon(code, true); });
        zaehle(z, b, m, 1);
    }
}

Standaenderung Stand::nimm(Aenderung art, const TQSO& qso, const TQSO* alt) {
    Standaenderung a;
    // For an overwrite the old QSO is taken off first and then the new one is counted. zeilen[1]
    // is the old row and zeilen[0] the new.
    if (art == Aenderung::geaendert && alt) a.zeilen[1] = zaehle(*alt, -1, a);
    a.zeilen[0] = zaehle(qso, art == Aenderung::geloescht ? -1 : 1, a);
    // When both are the same row, it is told once.
    if (a.zeilen[1] == a.zeilen[0]) a.zeilen[1] = -1;
    return a;
}

// The row of the QSO's code, or -1 for a QSO without one.
int Stand::zaehle(const TQSO& qso, int schritt, Standaenderung& a) {
    const bool dazu = schritt > 0;
    // Only adding may create a column or row. Taking off a QSO whose band, mode or code was never
    // counted raises the range error.
    const int b = index(baender_, bandnach_, qso.band, dazu, a);
    const int m = index(modes_, modenach_, qso.mode, dazu, a);
    if (qso.ldk.isEmpty()) {
        int& n = zelle(ohneldk_, b, m);
        // The error is raised before the count could fall below zero.
        if (n + schritt < 0) throw Bereichsfehler();
        n += schritt;
        return -1;
    }
    const int z = zeilevon(qso.ldk, dazu);
    zaehle(z, b, m, schritt);
    return z;
}

int Stand::zeilezu(QStringView code) const {
    const int n = liste_->nummer(code);
    return n >= 0 ? n : fremdnach_.value(code.toString(), -1);
}

int Stand::zeilevon(QStringView code, bool anlegen) {
    const int n = liste_->nummer(code);
    if (n >= 0) return n;
    const QString text = code.toString();
    if (const auto it = fremdnach_.constFind(text); it != fremdnach_.cend()) return *it;
    // A new foreign code gets the next row after all existing ones.
    if (!anlegen) throw Bereichsfehler();
    fremdcodes_.push_back(text);
    zeilen_.emplace_back();
    fremdnach_.insert(text, zeilen() - 1);
    return zeilen() - 1;
}

int Stand::index(QStringList& texte, QHash<QString, int>& nach, QStringView text, bool anlegen,
                 Standaenderung& a) {
    const QString t = text.toString();
    if (const auto it = nach.constFind(t); it != nach.cend()) return *it;
    if (!anlegen) throw Bereichsfehler();
    texte.append(t);
    nach.insert(t, int(texte.size()) - 1);
    // Marks the new column for the caller, then grows every table to the new width.
    a.neuespalten = true;
    wachse();
    return int(texte.size()) - 1;
}

// One QSO more (schritt 1) or less (-1) on an entry. The totals change only
// when the entry comes or goes, and the row's band and mode counts only
// when it was the row's first or last on its band or in its mode.
void Stand::zaehle(int z, int band, int mode, int schritt) {
    std::vector<Eintrag>& e = zeilen_[static_cast<size_t>(z)].eintraege;
    // Entries stay sorted by band, then mode, so lower_bound finds the pair or the place to insert
    // it.
    const auto stelle = std::lower_bound(
        e.begin(), e.end(), Eintrag{band, mode, 0}, [](const Eintrag& x, const Eintrag& y) {
            return std::pair(x.band, x.mode) < std::pair(y.band, y.mode);
        });
    const bool da = stelle != e.end() && stelle->band == band && stelle->mode == mode;
    // An entry that exists and stays above zero only changes its QSO count; the totals count rows,
    // not QSOs.
    if (da && stelle->qsos + schritt > 0) {
        stelle->qsos += schritt;
        return;
    }
    if (!da && schritt < 0) throw Bereichsfehler();
    // From here on, an entry either goes (its last QSO removed) or comes with count 1.
    const bool weg = da;
    if (weg)
        e.erase(stelle);
    else
        e.insert(stelle, Eintrag{band, mode, 1});
    const auto andere = [&](auto gleich) { return std::any_of(e.begin(), e.end(), gleich); };
    Zaehlung& g = inliste(z) ? inliste_ : fremd_;
    const int d = weg ? -1 : 1;
    zelle(g.paar, band, mode) += d;
    // Checked after the erase or insert: the band or mode total moves only if no other entry of
    // the row shares that band or mode. Example: with entries (0,1) and (2,1), adding (0,3) raises
    // paar[0][3] and mode[3] but not band[0].
    if (!andere([&](const Eintrag& x) { return x.band == band && x.mode != mode; }))
        g.band[static_cast<size_t>(band)] += d;
    if (!andere([&](const Eintrag& x) { return x.mode == mode && x.band != band; }))
        g.mode[static_cast<size_t>(mode)] += d;
    // A size of 0 after a removal, or 1 after an addition, means the row itself just went or came.
    if (e.size() == (weg ? 0u : 1u)) g.alle += d;
}

QStringView Stand::code(int z) const {
    return inliste(z) ? liste_->code(z) : QStringView(fremdcodes_[size_t(z - kreise())]);
}

QStringView Stand::name(int z) const {
    return inliste(z) ? liste_->name(z) : QStringView();
}

bool Stand::codevor(int a, int b) const {
    // Listed districts come before foreign codes; listed ones sort by rank, foreign ones by code
    // text.
    if (inliste(a) != inliste(b)) return inliste(a);
    if (inliste(a)) return liste_->rang(a) < liste_->rang(b);
    return code(a) < code(b);
}

int Stand::Zaehlung::gearbeitet(const Standfilter& f) const {
    // A band or mode below zero in the filter stands for any.
    if (f.band >= 0 && f.mode >= 0) return paar[size_t(f.band)][size_t(f.mode)];
    if (f.band >= 0) return band[size_t(f.band)];
    if (f.mode >= 0) return mode[size_t(f.mode)];
    return alle;
}

int Stand::gearbeitet(const Standfilter& f) const {
    return inliste_.gearbeitet(f);
}

int Stand::kreiseauf(int band, const Standfilter& f) const {
    return inliste_.gearbeitet({band, f.mode});
}

int Stand::kreisein(int mode, const Standfilter& f) const {
    return inliste_.gearbeitet({f.band, mode});
}

qint64 Stand::eintraege(const Standfilter& f) const {
    // paar counts rows per pair, so the sum is the number of matching row entries, listed and
    // foreign.
    return qint64(summe(inliste_.paar, f)) + summe(fremd_.paar, f);
}

int Stand::fremde(const Standfilter& f) const {
    return fremd_.gearbeitet(f);
}

int Stand::ohneldk(const Standfilter& f) const {
    return summe(ohneldk_, f);
}

bool Stand::hat(int z, const Standfilter& f) const {
    const auto& e = zeile(z).eintraege;
    return std::any_of(e.begin(), e.end(), [&](const Eintrag& x) { return f.passt(x); });
}

int Stand::paare(int z, const Standfilter& f) const {
    const auto& e = zeile(z).eintraege;
    return int(std::count_if(e.begin(), e.end(), [&](const Eintrag& x) { return f.passt(x); }));
}

int Stand::baenderzahl(int z, const Standfilter& f) const {
    int n = 0;
    int zuletzt = -1;
    // Entries are sorted by band first, so counting band changes among the matching entries counts
    // distinct bands.
    for (const Eintrag& x : zeile(z).eintraege)
        if (f.passt(x) && x.band != zuletzt) {
            ++n;
            zuletzt = x.band;
        }
    return n;
}

QString Stand::zelltext(int z, int band, const Standfilter& f) const {
    QStringList texte;
    // The modes come out in column order, since entries on one band are sorted by mode.
    for (const Eintrag& x : zeile(z).eintraege)
        if (x.band == band && f.passt(x)) texte.append(modes_.at(x.mode));
    return texte.join(u' ');
}
