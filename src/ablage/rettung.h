#pragma once

#include "log/qsoliste.h"

#include <QString>
#include <QStringList>

// Writes the log list to a new file under a free name ("stamm-1.ADI") in the
// folder; returns its name. A file that could not be written whole never
// gets that name, and the I/O error is raised.
QString schreibeneu(const QsoListe& qsos, const QString& ordner, const QString& stamm);

// Where a log goes that cannot go into LDK.ADI: the user's home folder,
// else the system's temporary folder.
QStringList rettungsordner();
