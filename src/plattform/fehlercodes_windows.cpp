/*
 * Turns Windows error codes into the C library's errno values by a linear search of a fixed table.
 * setzeerrno reads GetLastError, so it must run right after the failed call, before anything else
 * can change the thread's last error.
 */
#include "plattform/fehlercodes.h"
#include "plattform/windowsfehler.h"

#include <windows.h>
#include <array>
#include <cerrno>
#include <utility>

namespace plattform {
namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which the headers of MinGW lack.
constexpr DWORD kontingentfehler = 1295;

}  // namespace

// Windows' own number, which no code of the C library uses.
const int kontingentvoll = kontingentfehler;

namespace {

// Several Windows codes share one errno; the quota entry maps to itself, so callers compare errno
// against kontingentvoll.
constexpr std::array<std::pair<DWORD, int>, 24> codes = {{
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_CURRENT_DIRECTORY, EACCES},
    {ERROR_SHARING_VIOLATION, EBUSY},
    {ERROR_LOCK_VIOLATION, EBUSY},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_FILE_TOO_LARGE, EFBIG},
    {ERROR_BROKEN_PIPE, EPIPE},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_OUTOFMEMORY, ENOMEM},
    {ERROR_INVALID_HANDLE, EBADF},
    {kontingentfehler, kontingentfehler},
}};

}  // namespace

int alserrno(unsigned long windowsfehler) {
    for (const auto& [windows, code] : codes)
        if (windows == windowsfehler) return code;
    // Any code not in the table becomes EIO.
    return EIO;
}

int setzeerrno() {
    errno = alserrno(GetLastError());
    return errno;
}

}  // namespace plattform
