#include "plattform/aufplatte.h"
#include "plattform/windowsfehler.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <QDir>
#include <QRandomGenerator>
#include <cerrno>

namespace plattform {
namespace {

const wchar_t* breit(const QString& pfad) {
    return reinterpret_cast<const wchar_t*>(pfad.utf16());
}

// As many tries as a folder full of leftovers could need.
constexpr int versuche = 100;

QString zufallsname(const QString& vorlage) {
    static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = vorlage;
    for (qsizetype i = qMax<qsizetype>(name.size() - 6, 0); i < name.size(); ++i)
        name[i] = QLatin1Char(zeichen[QRandomGenerator::system()->bounded(62)]);
    return name;
}

}  // namespace

// Others may read the file while it is written: the copy of a log is read
// back before it is closed.
int neuedatei(QString& vorlage) {
    for (int versuch = 0; versuch < versuche; ++versuch) {
        const QString name = QDir::toNativeSeparators(zufallsname(vorlage));
        const HANDLE h = CreateFileW(breit(name), GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) continue;
            return setzeerrno(), -1;
        }
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_BINARY);
        if (fd < 0) {
            CloseHandle(h);
            DeleteFileW(breit(name));
            errno = EMFILE;
            return -1;
        }
        vorlage = QDir::fromNativeSeparators(name);
        return fd;
    }
    errno = EEXIST;
    return -1;
}

// The rights of a file on Windows come from its folder, and a new file in
// the same folder gets the same.
int uebernimmrechte(int, const QString&) {
    return 0;
}

int datenaufplatte(int fd) {
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (FlushFileBuffers(h)) return 0;
    return setzeerrno(), -1;
}

int schreibevoraus(int) {
    return 0;
}

// Write-through: the call returns only once the new name is on the disk.
int umbenennen(const QString& von, const QString& nach, bool ersetzen) {
    const DWORD art = MOVEFILE_WRITE_THROUGH | (ersetzen ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(breit(QDir::toNativeSeparators(von)), breit(QDir::toNativeSeparators(nach)),
                    art))
        return 0;
    return setzeerrno(), -1;
}

// NTFS keeps its folders in its journal, and the renames above are written
// through; a folder cannot be flushed by a user without the rights to the
// whole volume.
int ordneraufplatte(const QString&) {
    return 0;
}

int loesche(const QString& datei) {
    if (DeleteFileW(breit(QDir::toNativeSeparators(datei)))) return 0;
    return setzeerrno(), -1;
}

}  // namespace plattform
