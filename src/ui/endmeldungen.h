#pragma once

#include "files/logende.h"

#include <vector>

// The messages of the log's rewrite, each in its box, one after the other,
// all before the program ends: no further event comes to show them.
void zeigeendmeldungen(const std::vector<Endmeldung>& meldungen);
