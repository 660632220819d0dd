#include "plattform/lesen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace plattform {
namespace {

Dateiart artvon(mode_t modus) {
    if (S_ISREG(modus)) return Dateiart::datei;
    if (S_ISDIR(modus)) return Dateiart::ordner;
    if (S_ISFIFO(modus)) return Dateiart::pipe;
    if (S_ISCHR(modus) || S_ISBLK(modus)) return Dateiart::geraet;
    if (S_ISSOCK(modus)) return Dateiart::socket;
    if (S_ISLNK(modus)) return Dateiart::verknuepfung;
    return Dateiart::anderes;
}

// The code of the call that failed survives the close.
int gescheitert(int fd) {
    const int code = errno;
    ::close(fd);
    errno = code;
    return -1;
}

// What stands under the name when the open failed: a named pipe that no
// one reads fails a write open with ENXIO, a link not followed with ELOOP.
int ohne(const QString& datei, Dateiart& art) {
    const int code = errno;
    struct stat s {};
    if (::lstat(QFile::encodeName(datei).constData(), &s) == 0) art = artvon(s.st_mode);
    if (code == ELOOP) art = Dateiart::verknuepfung;
    errno = code;
    return -1;
}

// A plain file waits again on reads and writes; anything else is only
// told, and the caller closes it.
int geoeffnet(int fd, Dateiart& art) {
    struct stat s {};
    if (::fstat(fd, &s) != 0) return gescheitert(fd);
    art = artvon(s.st_mode);
    if (art != Dateiart::datei) return fd;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return gescheitert(fd);
    return fd;
}

}  // namespace

int oeffnezumlesen(const QString& datei, Dateiart& art, bool folgen) {
    const int fd = ::open(QFile::encodeName(datei).constData(),
                          O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (folgen ? 0 : O_NOFOLLOW));
    return fd < 0 ? ohne(datei, art) : geoeffnet(fd, art);
}

int oeffnezumschreiben(const QString& datei, Dateiart& art) {
    const int fd =
        ::open(QFile::encodeName(datei).constData(),
               O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0666);
    return fd < 0 ? ohne(datei, art) : geoeffnet(fd, art);
}

bool art(const QString& name, Dateiart& art) {
    struct stat s {};
    if (::lstat(QFile::encodeName(name).constData(), &s) != 0) return false;
    art = artvon(s.st_mode);
    return true;
}

qint64 lies(int fd, char* ziel, qint64 platz) {
    for (;;) {
        const ssize_t r = ::read(fd, ziel, static_cast<size_t>(platz));
        if (r >= 0 || errno != EINTR) return r;
    }
}

qint64 liesab(int fd, char* ziel, qint64 platz, qint64 stelle) {
    for (;;) {
        const ssize_t r = ::pread(fd, ziel, static_cast<size_t>(platz), static_cast<off_t>(stelle));
        if (r >= 0 || errno != EINTR) return r;
    }
}

void schliesse(int fd) {
    ::close(fd);
}

}  // namespace plattform
