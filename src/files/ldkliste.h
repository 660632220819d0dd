#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The district reference list: the lines of LDKLISTE.CSV in file order.

// The lines of the file's bytes: byte-order mark for UTF-8, UTF-16 LE or BE,
// else the code page; line ends CR LF, LF or CR.
QStringList ldkzeilen(QByteArrayView bytes);

// Reads the file; a failure raises the I/O error.
QStringList ladeldkliste(const QString& datei);
