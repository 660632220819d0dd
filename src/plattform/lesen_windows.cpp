#include "plattform/lesen.h"
#include "plattform/windowsfehler.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <QDir>
#include <cerrno>

namespace plattform {
namespace {

Dateiart artvon(HANDLE h) {
    switch (GetFileType(h)) {
        case FILE_TYPE_DISK: {
            BY_HANDLE_FILE_INFORMATION info{};
            if (!GetFileInformationByHandle(h, &info)) return Dateiart::anderes;
            return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Dateiart::ordner
                                                                      : Dateiart::datei;
        }
        case FILE_TYPE_PIPE:
            return Dateiart::pipe;
        case FILE_TYPE_CHAR:
            return Dateiart::geraet;
        default:
            return Dateiart::anderes;
    }
}

int geoeffnet(HANDLE h, Dateiart& art, int modus) {
    if (h == INVALID_HANDLE_VALUE) return setzeerrno(), -1;
    art = artvon(h);
    return alsdeskriptor(h, modus);
}

}  // namespace

int alsdeskriptor(void* handle, int modus) {
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), modus | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

// Others may go on writing, renaming or deleting the file while it is read,
// as they may on POSIX systems. A folder opens too, so that it is told as
// one; a named pipe without a free end fails at once instead of waiting. A
// link is followed even without folgen: Windows lets only administrators
// make one, and the files that a cloud folder keeps are reparse points
// too.
int oeffnezumlesen(const QString& datei, Dateiart& art, bool) {
    const QString pfad = QDir::toNativeSeparators(datei);
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(pfad.utf16()), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return geoeffnet(h, art, _O_RDONLY);
}

int oeffnezumschreiben(const QString& datei, Dateiart& art) {
    const QString pfad = QDir::toNativeSeparators(datei);
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(pfad.utf16()), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    return geoeffnet(h, art, _O_WRONLY);
}

// The entry of its folder, not what it leads to: only there does Windows
// tell the kind of a reparse point.
bool art(const QString& name, Dateiart& art) {
    const QString pfad = QDir::toNativeSeparators(name);
    WIN32_FIND_DATAW eintrag{};
    const HANDLE h = FindFirstFileW(reinterpret_cast<const wchar_t*>(pfad.utf16()), &eintrag);
    if (h == INVALID_HANDLE_VALUE) return setzeerrno(), false;
    FindClose(h);
    const bool verweis = (eintrag.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                         (eintrag.dwReserved0 == IO_REPARSE_TAG_SYMLINK ||
                          eintrag.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
    art = verweis                                                 ? Dateiart::verknuepfung
          : (eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Dateiart::ordner
                                                                  : Dateiart::datei;
    return true;
}

qint64 lies(int fd, char* ziel, qint64 platz) {
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD gelesen = 0;
    const DWORD hoechstens = static_cast<DWORD>(qMin<qint64>(platz, qint64(1) << 30));
    if (ReadFile(h, ziel, hoechstens, &gelesen, nullptr)) return gelesen;
    // The writer of a pipe is gone: its end.
    if (GetLastError() == ERROR_BROKEN_PIPE || GetLastError() == ERROR_HANDLE_EOF) return 0;
    return setzeerrno(), -1;
}

// A synchronous handle reads at the offset that the OVERLAPPED names.
qint64 liesab(int fd, char* ziel, qint64 platz, qint64 stelle) {
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    OVERLAPPED ab{};
    ab.Offset = static_cast<DWORD>(stelle);
    ab.OffsetHigh = static_cast<DWORD>(stelle >> 32);
    DWORD gelesen = 0;
    const DWORD hoechstens = static_cast<DWORD>(qMin<qint64>(platz, qint64(1) << 30));
    if (ReadFile(h, ziel, hoechstens, &gelesen, &ab)) return gelesen;
    if (GetLastError() == ERROR_HANDLE_EOF) return 0;
    return setzeerrno(), -1;
}

void schliesse(int fd) {
    _close(fd);
}

}  // namespace plattform
