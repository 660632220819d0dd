#pragma once

#include "log/stand.h"

#include <QString>
#include <QStringList>

// The award table as texts, for the window and the exports alike.

// The columns: code, name, one per band, the number of bands and of
// band-mode pairs.
QStringList standkopf(const Stand& stand);
inline constexpr int vorspalten = 2;  // code and name, before the bands

// A row's cells under those columns, as the filter counts. A district found
// only in the log has the mark fremdmarke where its name would stand.
QStringList standzellen(const Stand& stand, int zeile, const Standfilter& f);
inline constexpr char16_t fremdmarke[] = u"(nicht in der Kreisliste)";
// The row beneath the table: the districts of the list worked per band.
QStringList standfuss(const Stand& stand, const Standfilter& f);

// "12 von 50 Kreisen gearbeitet (24,0 %)". The percentage is cut, not
// rounded, so that it says 100 % only when every district is worked.
QString summentext(const Stand& stand, const Standfilter& f = {});
// What the filter counts, such as "auf 80 m in CW"; empty for everything.
QString filtertext(const Stand& stand, const Standfilter& f);

// The totals, one text a line: the line above, under a filter what it
// counts, the entries, the districts per mode, and what lies outside the
// list. Under a filter every number counts only what the filter lets pass.
QStringList summen(const Stand& stand, const Standfilter& f = {});
