#pragma once

// The fast way of the reader over a file or bytes taken block by block:
// memory holds one block and the end of a record carried over from the one
// before, never the whole file.

#include "datei/lesequelle.h"
#include "log/qsoliste.h"

// Appends the QSOs of the source, read in blocks of blockgroesse bytes;
// whether it is this program's own form.
bool ladeinbloecken(QsoListe& qsos, Lesequelle& quelle, qsizetype blockgroesse);
