#pragma once

#include "log/felder.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// The entry modes and the view of the entry area that each one shows.

enum class Modus { neu, speichern, aendern, suchen, loeschen };

// The mode's own text: empty, "speichern", "aendern", "suchen", "loeschen".
QString modustext(Modus modus);

struct Ansicht {
    QString ueberschrift;         // caption of the panel above the entry area
    QString knopf;                // caption of the main action button
    bool suchensichtbar = false;  // whether the search link is shown
    bool felderausqso = false;    // fields filled from the chosen QSO, else cleared

    bool operator==(const Ansicht&) const = default;
};

// The view of a mode; every mode but a change and a search stands for a new
// entry.
Ansicht ansicht(Modus modus);

// The mode after a click on the main action button: a change or a search
// ends in a plain new entry, anything else is a save.
Modus modusnachb1(Modus modus);

// Whether a rebuild started with the caption B1 in this mode stores the
// entry: a save or a change, never while search criteria are typed.
bool mitspeichern(const QString& B1, Modus modus);

// What the entry area remembers between two rebuilds.
struct Eingabestand {
    Modus modus = Modus::neu;
    // The main button's caption at the start of the last rebuild: it tells
    // a new QSO from a confirmed change and a search from a listing.
    QString B1;
    // The fields as the last rebuild found them; a search lists by these.
    Felder schnappschuss;
    // The list index of the QSO chosen for a change or a deletion.
    qint32 qsonummer = 0;
    // The new QSO saved last in this run, as it went into the log.
    std::optional<Felder> gespeichert;
};

// Where the cursor goes once a rebuild has not been refused: into "Call" for
// the next QSO, a change or the first search criterion; into the grid after
// a delete, so that a second key press deletes nothing, and after a search,
// whose rows are there to be picked. The first view leaves it alone.
enum class Fokusziel { bleibt, ecall, grid };
Fokusziel fokusnach(Modus modus, const QString& B1);
