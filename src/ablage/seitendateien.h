#pragma once

#include "adif/fremddatei.h"

#include <QString>
#include <QStringList>

// Files of this program that may hold QSOs which the log lacks: former logs
// set aside beside it ("LDK-alt-1.ADI"), logs written beside it
// ("LDK-neu-1.ADI"), journals of crashed runs set aside beside it
// ("LDK-Journal-beschaedigt-1.KWJ", "LDK-Journal-passt-nicht-1.KWJ"),
// rescue files in the rescue folders ("LDK-Rettung-1.ADI"), and what a run
// cut off by a kill or a crash left under a temporary name
// ("LDK.ADI.a1B2c3"). No later start reads them, so
// the start names them until the user has taken them in.
struct Seitendateien {
    QStringList daneben;      // names in the log's folder
    QStringList abgebrochen;  // temporary names there, of a run cut off
    QStringList gerettet;     // paths in the rescue folders, the temporary ones too

    bool leer() const { return daneben.isEmpty() && abgebrochen.isEmpty() && gerettet.isEmpty(); }
    // Every file, as a path from the working folder, in the order named.
    QStringList alle(const QString& logdatei) const;
};

// Looks for them. A cut-off copy of the former log ("LDK-alt.ADI.a1B2c3") is
// removed instead: the file it copied was never replaced.
Seitendateien seitendateien(const QString& logdatei, const QStringList& rettungsordner);

// The German hint that names them; empty when there are none.
QString seitenhinweis(const QString& logdatei, const Seitendateien& dateien);

// The QSOs a side file holds, as another program's file is read: an ADIF
// file as it stands, a journal as the QSOs its run appended. Raises the
// I/O error.
Fremddatei liesseitendatei(const QString& datei);

// Moves a file whose QSOs were taken in into the folder "übernommen"
// beside it, under its name or, where that is taken, the first free
// "name-N"; no later start names it. Returns the new path; raises the I/O
// error and leaves the file where it was.
QString legeuebernommen(const QString& datei);
