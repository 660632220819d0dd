#pragma once

#include <QString>
#include <QStringList>

// Whether a line of the district list has this code: the text before its
// first ";".
bool ldkbekannt(const QStringList& zeilen, const QString& code);
