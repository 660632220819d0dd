#pragma once

#include "log/fehler.h"

#include <QString>

// The fields by number, in the order of Felder; every other list of the
// seven fields is numbered by this one.
struct Feldnummer {
    enum : int { call, ldk, standort, datum, zeit, band, mode, anzahl };
};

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

    // Field f by its Feldnummer; a number outside raises the range error.
    QString& operator[](int f);
    const QString& operator[](int f) const { return const_cast<Felder&>(*this)[f]; }

    bool operator==(const Felder&) const = default;
};

// The one list of the members, in the order of the numbers.
inline constexpr QString Felder::*feldglieder[Feldnummer::anzahl] = {
    &Felder::call, &Felder::ldk,  &Felder::standort, &Felder::datum,
    &Felder::zeit, &Felder::band, &Felder::mode};

inline QString& Felder::operator[](int f) {
    if (f < 0 || f >= Feldnummer::anzahl) throw Bereichsfehler();
    return this->*feldglieder[f];
}
