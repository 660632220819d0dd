/*
 * Gathers every record of the foreign file as QSO fields, with the district taken from ldkfeld,
 * and has pruefeeinlesen judge them against the log.
 */
#include "sitzung/einlesevorschau.h"

#include <utility>

Einlesevorschau vorschau(const Fremddatei& datei, int ldkfeld, const QsoListe& log,
                         const Kreisliste& ldkliste) {
    std::vector<Felder> qsos;
    qsos.reserve(static_cast<size_t>(datei.saetze()));
    for (int i = 0; i < datei.saetze(); ++i) qsos.push_back(datei.qso(i, ldkfeld));
    return pruefeeinlesen(std::move(qsos), log, ldkliste);
}
