#pragma once

#include "log/felder.h"

// A QSO as the log file will hold it: each value in the code page's
// characters (what it cannot hold becomes "?"), without the blanks and
// control characters at its ends that the reader trims, CR and LF inside it
// as blanks. Stored so, the QSO listed is the QSO kept, and the program's own
// file reads back as its own.
Felder wiegeschrieben(Felder q);
