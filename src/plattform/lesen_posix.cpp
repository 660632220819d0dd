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
    return Dateiart::anderes;
}

// The code of the call that failed survives the close.
int gescheitert(int fd) {
    const int code = errno;
    ::close(fd);
    errno = code;
    return -1;
}

}  // namespace

int oeffnezumlesen(const QString& datei, Dateiart& art) {
    const int fd =
        ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat s {};
    if (::fstat(fd, &s) != 0) return gescheitert(fd);
    art = artvon(s.st_mode);
    if (art != Dateiart::datei) return fd;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return gescheitert(fd);
    return fd;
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
