#pragma once

#include "log/eingabemodus.h"
#include "log/felder.h"

#include <QStringList>
#include <optional>
#include <vector>

class Kreisliste;
class Logbuch;

// One rebuild of the entry area, apart from any window: what a click on one
// of its buttons does to the entry state and the log. The log is changed
// through the Logbuch, so that its record and its listeners hear of it.

// What the window shows after a rebuild. When the check refused the entry,
// fehler holds its code and nothing else is to be shown: the fields keep
// what was typed and the log is unchanged.
struct Bild {
    int fehler = 0;
    Ansicht ansicht;
    // The fields' new texts: those of the chosen QSO in the change view,
    // else empty (the choices go to their first item).
    Felder felder;
    // The list indices of the grid's rows 1, 2, ...
    std::vector<int> zeilen;
    Fokusziel fokus = Fokusziel::bleibt;
};

// Takes the caption B1 and the fields as typed into the state, stores the
// entry where the mode asks for it (a new QSO under "Speichern", the chosen
// one overwritten under "OK"), deletes the chosen QSO in the delete mode,
// and lists the log or the search result.
Bild aktualisiere(Eingabestand& eingabe, const QString& B1, const Felder& getippt, Logbuch& log,
                  const Kreisliste& ldkliste);

// The clicks of the entry area: each sets the mode (and the chosen QSO)
// and rebuilds. knopf is the main button's caption at the click.
Bild klickb1(Eingabestand& eingabe, const QString& knopf, const Felder& getippt, Logbuch& log,
             const Kreisliste& ldkliste);
Bild klicksuchen(Eingabestand& eingabe, const QString& knopf, const Felder& getippt, Logbuch& log,
                 const Kreisliste& ldkliste);
// qsonummer: a list index that the caller has checked against the log.
Bild klickaendern(Eingabestand& eingabe, int qsonummer, const Felder& getippt, Logbuch& log,
                  const Kreisliste& ldkliste);
Bild klickloeschen(Eingabestand& eingabe, int qsonummer, const Felder& getippt, Logbuch& log,
                   const Kreisliste& ldkliste);

// Date, band and mode of the QSO saved last in this run, for the next QSO of
// a contest; the other fields stay empty. None before the first save, and
// none while a QSO is changed or searched for.
std::optional<Felder> vomletzten(const Eingabestand& eingabe);
