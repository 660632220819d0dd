#pragma once

#include <QFile>
#include <QString>
#include <memory>

// A new file under a name that no file has yet: "stamm-1.endung",
// "stamm-2.endung", ... in the folder. It is created exclusively, so that
// no other program can take the same name at the same moment. Raises the
// I/O error of the first failure that is not a name already taken.
std::unique_ptr<QFile> legeneuan(const QString& ordner, const QString& stamm,
                                 const QString& endung);

// Puts what was written on the disk and closes the file; raises the I/O
// error.
void schliesseab(QFile& datei);

// Puts the bytes written to the open file on the disk, without closing it;
// raises the I/O error.
void aufplatte(QFile& datei);

// Puts the folder's entries on the disk: a file created, renamed or removed
// there stays so after a power cut. Raises the I/O error.
void ordneraufplatte(const QString& ordner);
