/*
 * Takes, records and releases a lock file on Windows through Win32 handles turned into C library
 * descriptors. nimmsperre tells the caller through lage whether this process holds the lock,
 * another holds it, or the path cannot serve. beschreibesperre overwrites the file's content
 * through the descriptor, and gibsperrefrei closes it and deletes the file only when this process
 * held it.
 */
#include "plattform/sperrdatei.h"
#include "plattform/windowsfehler.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <QDir>
#include <cerrno>
#include <cstdio>

namespace plattform {
namespace {

const wchar_t* pfad(const QString& nativ) {
    return reinterpret_cast<const wchar_t*>(nativ.utf16());
}

}  // namespace

// The file held open without sharing its writing is the lock: Windows lets
// go of it with the process. Another copy opens it for reading only, to
// read whose it is.
int nimmsperre(const QString& datei, Sperrlage& lage, Dateiart& art) {
    const QString nativ = QDir::toNativeSeparators(datei);
    const DWORD attribute = GetFileAttributesW(pfad(nativ));
    if (attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY)) {
        art = Dateiart::ordner;
        lage = Sperrlage::keinedatei;
        return -1;
    }
    const HANDLE h = CreateFileW(pfad(nativ), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        // A device name or a pipe can open successfully, but only a disk file can serve as the
        // lock, so the handle is closed again and the path is refused.
        if (GetFileType(h) != FILE_TYPE_DISK) {
            CloseHandle(h);
            art = Dateiart::geraet;
            lage = Sperrlage::keinedatei;
            return -1;
        }
        lage = Sperrlage::gehalten;
        return alsdeskriptor(h, _O_RDWR);
    }
    const DWORD fehler = GetLastError();
    // A sharing violation means another process holds the file open for writing. The lock is
    // taken, and a read-only handle that still allows their writing lets the caller read the
    // holder's content.
    if (fehler == ERROR_SHARING_VIOLATION) {
        lage = Sperrlage::besetzt;
        const HANDLE leser =
            CreateFileW(pfad(nativ), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return leser == INVALID_HANDLE_VALUE ? -1 : alsdeskriptor(leser, _O_RDONLY);
    }
    lage = attribute != INVALID_FILE_ATTRIBUTES ? Sperrlage::unlesbar : Sperrlage::unmoeglich;
    errno = alserrno(fehler);
    return -1;
}

int beschreibesperre(int fd, const QByteArray& inhalt) {
    if (_chsize_s(fd, 0) != 0 || _lseeki64(fd, 0, SEEK_SET) != 0) return -1;
    const int n = _write(fd, inhalt.constData(), static_cast<unsigned>(inhalt.size()));
    if (n == inhalt.size()) return 0;
    // A short write leaves errno untouched, so it is set to EIO here; a negative n has set errno
    // already.
    if (n >= 0) errno = EIO;
    return -1;
}

void gibsperrefrei(int fd, const QString& datei, Sperrlage lage) {
    _close(fd);
    // Only the holder deletes the file, so a copy that only read another's lock leaves it in
    // place. The close comes first because the open handle shares no deletion.
    if (lage == Sperrlage::gehalten) DeleteFileW(pfad(QDir::toNativeSeparators(datei)));
}

}  // namespace plattform
