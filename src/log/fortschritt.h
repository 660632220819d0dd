#pragma once

#include "log/kreisliste.h"
#include "log/qsoliste.h"

#include <QDate>
#include <QString>
#include <vector>

// How the award grew: on each date on which a district of the list was
// worked for the first time, the number of the list's districts worked by
// the end of that day. The dates rise; a date without a new district has
// no point, so the points are the corners of a step line.
struct Fortschrittspunkt {
    QDate datum;
    int kreise = 0;

    bool operator==(const Fortschrittspunkt&) const = default;
};

// Only the QSOs of that band and mode count; empty: any. Codes outside the
// list and QSOs whose date is no date count nowhere. Codes, bands and modes
// are whole texts, case counted, as the award table counts them.
std::vector<Fortschrittspunkt> fortschritt(const QsoListe& qsos, const Kreisliste& liste,
                                           const QString& band, const QString& mode);
