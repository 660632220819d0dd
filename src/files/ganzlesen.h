#pragma once

// A whole file or device read into one buffer, as the log reader takes it.

#include "files/lesepuffer.h"

#include <QtGlobal>

class QIODevice;

// What was read, and the system's code of the read that failed (0: none);
// the bytes before a failure are kept.
struct Gelesen {
    Lesepuffer puffer;
    int fehler = 0;
};

// From the current position to the end.
Gelesen liesganz(QIODevice& quelle);

// An open file of the expected size; it may grow or shrink meanwhile.
Gelesen liesganz(int fd, qint64 erwartet);
