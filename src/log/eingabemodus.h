#pragma once

#include <QString>

// The entry modes and the view of the entry area that each one shows. The
// values of modus: empty, "speichern", "aendern", "suchen", "loeschen".

struct Ansicht {
    QString ueberschrift;  // caption of the panel above the entry area
    QString knopf;         // caption of the main action button
    bool suchensichtbar;   // whether the search link is shown
    bool felderausqso;     // fields filled from the chosen QSO, else cleared
};

// The view of a mode; every mode not named stands for a new entry.
Ansicht ansicht(const QString& modus);

// The mode after a click on the main action button: a change or a search
// ends in a plain new entry, anything else is a save.
QString modusnachb1(const QString& modus);

// Whether a rebuild started with the caption B1 in this mode stores the
// entry: a save or a change, never while search criteria are typed.
bool mitspeichern(const QString& B1, const QString& modus);

// Where the cursor goes once a rebuild has not been refused: into "Call" for
// the next QSO, a change or the first search criterion; into the grid after
// a delete, so that a second key press deletes nothing, and after a search,
// whose rows are there to be picked. The first view leaves it alone.
enum class Fokusziel { bleibt, ecall, grid };
Fokusziel fokusnach(const QString& modus, const QString& B1);
