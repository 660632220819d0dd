#pragma once

#include "log/qsoliste.h"

#include <QStringList>

// A QSO's seven fields as one line, joined by "|", so that a test compares
// whole QSOs and a failure shows which field differs.
inline QString alszeile(const TQSO& q) {
    return QStringList{q.call, q.ldk, q.standort, q.datum, q.zeit, q.band, q.mode}.join(u'|');
}

inline QStringList alszeilen(const QsoListe& qsos) {
    QStringList zeilen;
    for (int i = 0; i < qsos.count(); ++i) zeilen << alszeile(qsos.read(i));
    return zeilen;
}
