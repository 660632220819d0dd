#pragma once

// Opening a file for reading and reading it, on the system's own calls: the
// reader must know what it opened before it reads, and read a file that is
// growing meanwhile.

#include <QString>
#include <QtGlobal>

namespace plattform {

enum class Dateiart { datei, ordner, pipe, geraet, socket, verknuepfung, anderes };

// Opens the entry for reading without waiting for a writer, as a named pipe
// would, and says what it is. Reads of a plain file wait for data again.
// Returns the descriptor, or -1 with errno set. Without folgen a symbolic
// link is not followed where the system lets users make them: it fails with
// ELOOP, art verknuepfung.
int oeffnezumlesen(const QString& datei, Dateiart& art, bool folgen = true);

// Opens the entry for writing, created when it is not there, without
// waiting for a reader and, as above, not through a symbolic link; says
// what it is,
// as oeffnezumlesen does. Writes of a plain file wait again. The file keeps
// what it holds.
int oeffnezumschreiben(const QString& datei, Dateiart& art);

// What stands under the name itself, a link not followed; false with errno
// set when nothing does. On Windows a symbolic link and a junction count as
// links, a file or folder that a cloud folder keeps as what it stands for.
bool art(const QString& name, Dateiart& art);

// Up to platz bytes into ziel: their number, 0 at the end, -1 with errno set.
// A read that a signal interrupts is read again.
qint64 lies(int fd, char* ziel, qint64 platz);

// As lies, from byte stelle of the file on, whatever was read before.
qint64 liesab(int fd, char* ziel, qint64 platz, qint64 stelle);

void schliesse(int fd);

}  // namespace plattform
