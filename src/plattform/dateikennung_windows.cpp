#include "plattform/dateikennung.h"

#include <io.h>
#include <windows.h>
#include <QDir>

namespace plattform {
namespace {

// FILETIME counts 100 ns since 1601; the seconds here count from 1970.
constexpr qint64 takte = 10'000'000;
constexpr qint64 von1601bis1970 = 11'644'473'600;

bool aus(HANDLE h, Dateikennung& k) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) return false;
    k.groesse = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    const qint64 zeit =
        (qint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    k.sekunden = zeit / takte - von1601bis1970;
    k.nanosekunden = zeit % takte * 100;
    k.nummer = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    k.geraet = info.dwVolumeSerialNumber;
    return true;
}

}  // namespace

// Opened for neither reading nor writing, so that a file that another
// program holds open is told as well.
bool kennung(const QString& datei, Dateikennung& k) {
    const QString pfad = QDir::toNativeSeparators(datei);
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(pfad.utf16()), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool gelesen = aus(h, k);
    CloseHandle(h);
    return gelesen;
}

bool kennung(int fd, Dateikennung& k) {
    return aus(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), k);
}

}  // namespace plattform
