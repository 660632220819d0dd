#pragma once

#include <QString>
#include <QtGlobal>

// What tells one version of a file from another without reading it: a
// rewrite by another program changes the time or the size, one through a
// temporary file (as ours) also the inode.
struct Dateistand {
    bool vorhanden = false;
    qint64 groesse = 0;
    qint64 sekunden = 0;
    qint64 nanosekunden = 0;
    quint64 inode = 0;
    quint64 geraet = 0;

    // The entry under the name as it is now (a folder counts as present).
    static Dateistand von(const QString& datei);
    // The file behind an open descriptor.
    static Dateistand vondeskriptor(int fd);

    bool operator==(const Dateistand&) const = default;
};
