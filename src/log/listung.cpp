#include "log/listung.h"

namespace {

// The text is the stored one and the criterion is compared in place: a
// rebuild of a long log must not allocate per QSO.
bool enthaelt(QStringView feld, const QString& kriterium) {
    return kriterium.isEmpty() || feld.contains(kriterium, Qt::CaseSensitive);
}

bool enthaeltauswahl(QStringView feld, const QString& kriterium) {
    return kriterium == u"-" || enthaelt(feld, kriterium);
}

// Whether every criterion given occurs in its field of the QSO as one
// contiguous piece, case counted.
template <class Feld>
bool passtfelder(Feld&& feld, const Suchkriterien& k) {
    for (int f = 0; f < Feldnummer::anzahl; ++f) {
        const bool auswahl = f == Feldnummer::band || f == Feldnummer::mode;
        if (!(auswahl ? enthaeltauswahl(feld(f), k[f]) : enthaelt(feld(f), k[f]))) return false;
    }
    return true;
}

}  // namespace

std::vector<int> vollliste(const QsoListe& qsos) {
    std::vector<int> zeilen;
    zeilen.reserve(static_cast<size_t>(qsos.count()));
    for (int j = qsos.count() - 1; j >= 0; --j) zeilen.push_back(j);
    return zeilen;
}

std::vector<int> suchliste(const QsoListe& qsos, const Suchkriterien& kriterien) {
    std::vector<int> zeilen;
    zeilen.reserve(static_cast<size_t>(qsos.count()));
    for (int j = 0; j < qsos.count(); ++j)
        if (passtfelder([&](int f) { return qsos.feld(j, f); }, kriterien)) zeilen.push_back(j);
    return zeilen;
}

std::vector<int> listung(const QsoListe& qsos, const QString& B1, const Suchkriterien& kriterien) {
    return B1 == u"suchen" ? suchliste(qsos, kriterien) : vollliste(qsos);
}

QStringList kopftexte() {
    return {QStringLiteral("  lfd.Nr"),   QStringLiteral("  Call"),  QStringLiteral("  LDK"),
            QStringLiteral("  Standort"), QStringLiteral("  Datum"), QStringLiteral("  UTC"),
            QStringLiteral("  Band"),     QStringLiteral("  Mode")};
}

QString anzahltext(int n) {
    return QStringLiteral("( %1 QSO )").arg(n);
}
