#pragma once

// What the system tells of a file without reading it: enough to tell one
// version of it from another.

#include <QString>
#include <QtGlobal>

namespace plattform {

struct Dateikennung {
    qint64 groesse = 0;
    qint64 sekunden = 0;
    qint64 nanosekunden = 0;
    // The file's number on its volume, and the volume's.
    quint64 nummer = 0;
    quint64 geraet = 0;
};

// The entry under the name (a folder too); false when there is none.
bool kennung(const QString& datei, Dateikennung& k);
// The file behind an open descriptor.
bool kennung(int fd, Dateikennung& k);

}  // namespace plattform
