#pragma once

// Putting a new file on the disk and giving it its name, on the system's own
// calls. Every call returns 0 (or a descriptor), or -1 with errno set.

#include <QString>

namespace plattform {

// The last six characters of vorlage become letters or digits that give a
// name nobody has yet; the file is created under it, for this process only,
// with the rights the user's defaults give a new file. Returns the
// descriptor; vorlage then holds the name.
int neuedatei(QString& vorlage);

// The owner and rights of vorgaenger, where it is a plain file and the system
// keeps them per file; a user who may not give the file away keeps it.
int uebernimmrechte(int fd, const QString& vorgaenger);

// The bytes written so far, on the disk.
int datenaufplatte(int fd);

// Begins to put the bytes written so far on the disk and returns at once, so
// that a later datenaufplatte has the less to wait for. Only a hint: where
// the system has no such call it does nothing.
int schreibevoraus(int fd);

// The file under the name nach, in one step. Without ersetzen it fails with
// EEXIST when the name is taken.
int umbenennen(const QString& von, const QString& nach, bool ersetzen);

// The folder's entries on the disk: a file created, renamed or removed there
// stays so after a power cut.
int ordneraufplatte(const QString& ordner);

int loesche(const QString& datei);

}  // namespace plattform
