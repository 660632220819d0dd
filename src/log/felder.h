#pragma once

#include <QString>

// The seven entry fields of a QSO, always in this order: the order of the
// form's record and of the list's columns after the number.
struct Felder {
    QString call;
    QString ldk;
    QString standort;
    QString datum;  // dd.mm.yyyy
    QString zeit;   // hh:mm
    QString band;   // a text of the band list, such as "20 m"
    QString mode;   // a text of the mode list, such as "SSB"

    bool operator==(const Felder&) const = default;
};

// The fields by number, in the order above.
struct Feldnummer {
    enum : int { call, ldk, standort, datum, zeit, band, mode, anzahl };
};
