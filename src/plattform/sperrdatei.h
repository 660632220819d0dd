#pragma once

// The lock file of a folder, on the system's own calls: a lock that the
// system holds for the process and lets go of when the process ends, however
// it ends, so that a lock file left behind is never taken for a running copy.

#include "plattform/lesen.h"

#include <QByteArray>
#include <QString>

namespace plattform {

enum class Sperrlage {
    gehalten,    // this process holds it
    besetzt,     // a running process holds it
    verwaist,    // no process holds it, and it may not be replaced: this
                 // process holds it, but can neither write nor remove it
    keinedatei,  // no plain file: art says what stands there
    unlesbar,    // it is there, but cannot be opened: errno says why
    unmoeglich   // none can be made here: errno says why
};

// Never waits, and follows no symbolic link, as oeffnezumlesen. Returns the descriptor,
// to be kept open for as long as the lock is to hold (gehalten, verwaist)
// or to read whose it is (besetzt); -1 otherwise.
int nimmsperre(const QString& datei, Sperrlage& lage, Dateiart& art);

// What a held lock says of its holder, in place of what it said; 0 or -1
// with errno set.
int beschreibesperre(int fd, const QByteArray& inhalt);

// Lets go of the lock; a held one is removed first.
void gibsperrefrei(int fd, const QString& datei, Sperrlage lage);

}  // namespace plattform
