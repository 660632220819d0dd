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
