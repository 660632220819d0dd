#include "check/ldkbekannt.h"

bool ldkbekannt(const QStringList& zeilen, const QString& code) {
    for (const QString& zeile : zeilen) {
        // No ";" at all gives the empty code, like a line that begins with it.
        const qsizetype semikolon = zeile.indexOf(u';');
        const QStringView zeilencode =
            semikolon < 0 ? QStringView() : QStringView(zeile).left(semikolon);
        if (zeilencode == code) return true;
    }
    return false;
}
