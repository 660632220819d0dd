/*
 * Keeps the district, band and mode numbers of each QSO as last seen. On folge it compares them
 * with the list as it is now and finds a single append, removal or overwrite. Sizes that differ by
 * more than one, or a change that touches more than one QSO, make folge memorize the whole list
 * again without telling anything.
 */
#include "log/logvergleich.h"

Logvergleich::Spur Logvergleich::spur(const QsoListe& qsos, int i) {
    return {qsos.kennung(i, Feldnummer::ldk), qsos.kennung(i, Feldnummer::band),
            qsos.kennung(i, Feldnummer::mode)};
}

TQSO Logvergleich::qso(const QsoListe& qsos, const Spur& s) {
    TQSO q;
    q.ldk = qsos.werte().text(s.ldk).toString();
    q.band = qsos.werte().text(s.band).toString();
    q.mode = qsos.werte().text(s.mode).toString();
    return q;
}

void Logvergleich::merke(const QsoListe& qsos) {
    spuren_.resize(static_cast<size_t>(qsos.count()));
    for (int i = 0; i < qsos.count(); ++i) spuren_[static_cast<size_t>(i)] = spur(qsos, i);
}

bool Logvergleich::folge(const QsoListe& qsos, const Melder& melde) {
    const bool einer = folgeeinem(qsos, melde);
    // folgeeinem leaves spuren_ untouched when it returns false, so it is rebuilt here.
    if (!einer) merke(qsos);
    return einer;
}

// The QSOs before the change are the same in both, and those after it too,
// moved by one place for a QSO that came or went.
bool Logvergleich::folgeeinem(const QsoListe& qsos, const Melder& melde) {
    const int vorher = static_cast<int>(spuren_.size());
    const int jetzt = qsos.count();
    if (jetzt < vorher - 1 || jetzt > vorher + 1) return false;
    int i = 0;
    while (i < std::min(vorher, jetzt) && spuren_[size_t(i)] == spur(qsos, i)) ++i;
    // No difference and equal sizes means there is nothing to tell. Changes in fields other than
    // these three are not seen.
    if (i == vorher && i == jetzt) return true;
    const int weg = jetzt <= vorher ? 1 : 0;
    const int dazu = jetzt >= vorher ? 1 : 0;
    // Example: 5 QSOs before, 4 now, first difference at 2. Then weg is 1 and dazu is 0, so old 3
    // and 4 must equal new 2 and 3.
    for (int k = i + weg; k < vorher; ++k)
        if (spuren_[size_t(k)] != spur(qsos, k - weg + dazu)) return false;
    const Spur alt = i < vorher ? spuren_[size_t(i)] : Spur{};
    if (weg && !dazu) {
        spuren_.erase(spuren_.begin() + i);
        melde(Aenderung::geloescht, qso(qsos, alt), nullptr);
    } else if (dazu && !weg) {
        spuren_.insert(spuren_.begin() + i, spur(qsos, i));
        melde(Aenderung::neu, qso(qsos, spur(qsos, i)), nullptr);
    } else {
        spuren_[size_t(i)] = spur(qsos, i);
        const TQSO frueher = qso(qsos, alt);
        melde(Aenderung::geaendert, qso(qsos, spur(qsos, i)), &frueher);
    }
    return true;
}
