#include "ablage/journalqsos.h"

#include "ablage/journal.h"

#include <algorithm>
#include <cstring>
#include <optional>

// The run's list is followed place by place: a place that the log held
// before the run is empty, one the run appended holds its QSO. A record
// that does not fit ends the reading there, as a replay would end.
std::vector<Felder> journalqsos(QByteArrayView bytes) {
    qsizetype stelle = 0;
    Journalleser leser([&](char* ziel, qint64 platz) {
        const qint64 n = std::min<qint64>(platz, bytes.size() - stelle);
        std::memcpy(ziel, bytes.data() + stelle, static_cast<size_t>(n));
        stelle += n;
        return n;
    });
    Journalkopf kopf;
    if (leser.kopf(kopf) != Kopfzustand::gut) return {};
    std::vector<std::optional<Felder>> liste;
    while (const std::optional<Journaleintrag> e = leser.naechster()) {
        const auto i = static_cast<size_t>(e->index);
        if (e->art == Aenderung::neu) {
            if (i < liste.size()) break;
            liste.resize(i);
            liste.push_back(static_cast<const Felder&>(e->qso));
            continue;
        }
        if (i >= liste.size()) liste.resize(i + 1);
        if (e->art == Aenderung::geloescht)
            liste.erase(liste.begin() + e->index);
        else if (liste[i])
            liste[i] = static_cast<const Felder&>(e->qso);
    }
    std::vector<Felder> qsos;
    for (auto& q : liste)
        if (q) qsos.push_back(std::move(*q));
    return qsos;
}
