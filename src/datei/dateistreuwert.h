#pragma once

#include <QString>
#include <QtGlobal>

// The hash of a file's bytes as they are on the disk now, as a start would
// take it. Raises the I/O error.
quint64 dateistreuwert(const QString& datei);
