#pragma once

#include "log/meldung.h"

#include <vector>

// A message of the core in the box of its severity: an error in the error
// box, a warning with the warning icon, a hint in the hint box. Like them,
// it is shown after the event that led to it has been handled.
void zeigemeldung(const Meldung& meldung);

// The messages of the log's rewrite, each in its box, one after the other,
// all before the program ends: no further event comes to show them.
void zeigemeldungen(const std::vector<Meldung>& meldungen);
