#pragma once

// A whole file or device read into one buffer, as the log reader takes it.

#include "datei/lesepuffer.h"

#include <QString>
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

// An open file of the expected size; it may grow or shrink meanwhile. A
// file of more than grenze bytes fails with EFBIG: one larger from the
// start is not read at all, one that grows past it keeps what was read.
Gelesen liesganz(int fd, qint64 erwartet, qint64 grenze);

// A plain file, whole, up to grenze bytes; raises the I/O error.
Lesepuffer liesdatei(const QString& datei, qint64 grenze);
