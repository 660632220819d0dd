#include "plattform/sperrdatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace plattform {
namespace {

constexpr int ohnewarten = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

bool dieselbe(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// What stands under the name, as the reader tells it; whether anything does.
bool was(const QString& datei, Dateiart& art) {
    art = Dateiart::anderes;
    const int fd = oeffnezumlesen(datei, art, false);
    const bool da = fd >= 0 || errno != ENOENT;
    if (fd >= 0) ::close(fd);
    return da;
}

bool keinedatei(Dateiart art) {
    return art != Dateiart::datei && art != Dateiart::anderes;
}

// Why it could not be opened: a link or a folder is no lock; a file that
// is there is one that cannot be read; where none is, none can be made.
int gescheitert(const QString& datei, Sperrlage& lage, Dateiart& art) {
    const int code = errno;
    const bool da = was(datei, art);
    if (code == ELOOP) art = Dateiart::verknuepfung;
    if (keinedatei(art))
        lage = Sperrlage::keinedatei;
    else
        lage = da && code != ENOENT && code != EROFS ? Sperrlage::unlesbar : Sperrlage::unmoeglich;
    errno = code;
    return -1;
}

}  // namespace

// A lock file that cannot be written, as one that a run as another user
// left, is still locked for reading: the lock is the system's, and the file
// only its anchor. Where no process holds it, it is replaced when the
// folder allows it.
int nimmsperre(const QString& datei, Sperrlage& lage, Dateiart& art) {
    const QByteArray name = QFile::encodeName(datei);
    for (int versuch = 0; versuch < 8; ++versuch) {
        bool schreibbar = true;
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | ohnewarten, 0666);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            const int code = errno;
            schreibbar = false;
            fd = ::open(name.constData(), O_RDONLY | ohnewarten);
            if (fd < 0 && errno == ENOENT) errno = code;
        }
        if (fd < 0) return gescheitert(datei, lage, art);
        struct stat s {};
        if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
            ::close(fd);
            was(datei, art);
            lage = Sperrlage::keinedatei;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            if (code == EWOULDBLOCK) {
                lage = Sperrlage::besetzt;
                return fd;
            }
            ::close(fd);
            // A file system without locks: none can be made here.
            lage = code == ENOLCK || code == EOPNOTSUPP || code == ENOSYS ? Sperrlage::unmoeglich
                                                                          : Sperrlage::unlesbar;
            errno = code;
            return -1;
        }
        // The holder removes it as it ends: then the name may lead to
        // another file by now, or to none.
        struct stat jetzt {};
        if (::lstat(name.constData(), &jetzt) != 0 || !dieselbe(s, jetzt)) {
            ::close(fd);
            continue;
        }
        if (schreibbar) {
            lage = Sperrlage::gehalten;
            return fd;
        }
        if (::unlink(name.constData()) == 0) {
            ::close(fd);
            continue;
        }
        lage = Sperrlage::verwaist;
        return fd;
    }
    lage = Sperrlage::unmoeglich;
    errno = EAGAIN;
    return -1;
}

int beschreibesperre(int fd, const QByteArray& inhalt) {
    if (::ftruncate(fd, 0) != 0) return -1;
    const ssize_t n = ::pwrite(fd, inhalt.constData(), size_t(inhalt.size()), 0);
    if (n == inhalt.size()) return 0;
    if (n >= 0) errno = EIO;
    return -1;
}

// Removed while it is still held, and only when the name still leads to it:
// a copy that opens it meanwhile finds it gone and begins anew.
void gibsperrefrei(int fd, const QString& datei, Sperrlage lage) {
    const QByteArray name = QFile::encodeName(datei);
    struct stat s {};
    struct stat jetzt {};
    if (lage == Sperrlage::gehalten && ::fstat(fd, &s) == 0 &&
        ::lstat(name.constData(), &jetzt) == 0 && dieselbe(s, jetzt))
        ::unlink(name.constData());
    ::close(fd);
}

}  // namespace plattform
