#pragma once

#include "log/felder.h"
#include "log/kreisliste.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QsoListe;

// What becomes of each QSO of another file before it is taken into the log:
// judged against the log, the district list and the QSOs before it in the
// same file.
enum class Einlesestatus {
    neu,
    wiederholung,  // district, band and mode already worked: a real QSO that counts nothing
    imlog,         // the same call, date, time, band and mode is in the log
    doppelt,       // the same as a QSO before it in the file
    unbekannt,     // district not in the list
    ohneldk,
    unlesbar,
    anzahl
};

// The German word for a status, as the preview shows it.
QString statustext(Einlesestatus status);

struct Einlesesatz {
    Felder qso;
    Einlesestatus status = Einlesestatus::neu;
    QString grund;  // why an unreadable QSO is refused
};

// What the user takes in; the defaults are the sensible ones.
struct Einlesewahl {
    bool neue = true;
    bool wiederholungen = true;
    bool ohnekreis = false;  // district not in the list, or none

    bool nimmt(Einlesestatus status) const;
};

struct Einlesevorschau {
    std::vector<Einlesesatz> saetze;  // in the file's order
    std::array<int, static_cast<size_t>(Einlesestatus::anzahl)> anzahl{};

    int zahl(Einlesestatus status) const { return anzahl[static_cast<size_t>(status)]; }
    int zunehmend(const Einlesewahl& wahl) const;
    // The QSOs that the choice takes, in the file's order.
    std::vector<Felder> zunehmen(const Einlesewahl& wahl) const;
};

Einlesevorschau pruefeeinlesen(std::vector<Felder> qsos, const QsoListe& log,
                               const Kreisliste& ldkliste);
