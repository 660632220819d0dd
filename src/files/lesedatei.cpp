/*
 * Opens files for reading by descriptor and refuses anything but a regular file. It also turns
 * read error codes into EAFehler with German messages. oeffnezumlesen opens non-blocking, so
 * opening a named pipe does not wait for a writer; it checks the type with fstat and then switches
 * the descriptor back to blocking reads. Deskriptor closes the descriptor it holds when it is
 * destroyed.
 */
#include "files/lesedatei.h"

#include "files/systemfehler.h"
#include "log/fehler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace {

QString art(mode_t modus) {
    if (S_ISDIR(modus)) return QStringLiteral("ein Ordner");
    if (S_ISFIFO(modus)) return QStringLiteral("eine benannte Pipe");
    if (S_ISCHR(modus) || S_ISBLK(modus)) return QStringLiteral("ein Gerät");
    if (S_ISSOCK(modus)) return QStringLiteral("ein Socket");
    return QStringLiteral("etwas anderes");
}

// Reads from now on wait for data again, as reads of a plain file do.
void blockierend(int fd, const QString& datei) {
    const int flags = ::fcntl(fd, F_GETFL);
    errno = 0;
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // The error is taken before close, which could overwrite errno.
        const EAFehler fehler = systemfehler(datei);
        ::close(fd);
        throw fehler;
    }
}

}  // namespace

int oeffnezumlesen(const QString& datei) {
    errno = 0;
    const int fd =
        ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw systemfehler(datei);
    struct stat s {};
    errno = 0;
    if (::fstat(fd, &s) != 0) {
        const EAFehler fehler = systemfehler(datei);
        ::close(fd);
        throw fehler;
    }
    if (!S_ISREG(s.st_mode)) {
        ::close(fd);
        // A directory reports EISDIR; any other file that is not regular reports ENXIO, and art
        // names what it is.
        throw EAFehler(S_ISDIR(s.st_mode) ? EISDIR : ENXIO,
                       QStringLiteral("„%1“ ist %2, keine gewöhnliche Datei, und wird nicht "
                                      "gelesen")
                           .arg(datei, art(s.st_mode)));
    }
    blockierend(fd, datei);
    return fd;
}

void wirflesefehler(int fehler, const QString& datei, qint64 grenze) {
    if (fehler == 0) return;
    // Zero means the read succeeded. EFBIG gets its own message with the limit in megabytes: a
    // grenze of 64 << 20 shows as 64.
    if (fehler != EFBIG) throw EAFehler::ausSystemcode(fehler, datei);
    throw EAFehler(EFBIG, QStringLiteral("„%1“ ist größer als %2 MB und wird nicht gelesen; so "
                                         "groß wird keine Datei dieses Programms")
                              .arg(datei)
                              .arg(grenze >> 20));
}

Deskriptor::~Deskriptor() {
    // A negative value means no descriptor is held.
    if (fd_ >= 0) ::close(fd_);
}
