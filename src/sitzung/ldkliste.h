#pragma once

#include "log/kreisliste.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The district reference list, LDKLISTE.CSV.

// The lines of the file's bytes: byte-order mark for UTF-8, UTF-16 LE or BE,
// else the code page; line ends CR LF, LF or CR.
QStringList ldkzeilen(QByteArrayView bytes);
// The list of those lines, taken one by one: a list of a million lines is
// never held as a million texts.
Kreisliste ldkliste(QByteArrayView bytes);

// Reads the file; a failure raises the I/O error.
Kreisliste ladeldkliste(const QString& datei);
