#include "plattform/aufplatte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <cstdio>

namespace plattform {
namespace {

// What a new file of the program gets when it replaces none: what the
// user's umask leaves of rw for all.
mode_t neuemodus() {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

}  // namespace

int neuedatei(QString& vorlage) {
    QByteArray name = QFile::encodeName(vorlage);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    vorlage = QFile::decodeName(name);
    if (::fchmod(fd, neuemodus()) == 0) return fd;
    const int code = errno;
    ::close(fd);
    ::unlink(name.constData());
    errno = code;
    return -1;
}

int uebernimmrechte(int fd, const QString& vorgaenger) {
    struct stat s {};
    if (::stat(QFile::encodeName(vorgaenger).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return 0;
    if (::fchmod(fd, s.st_mode & 07777) != 0) return -1;
    // Only root may give a file away; for anyone else the owner is theirs.
    if (::fchown(fd, s.st_uid, s.st_gid) != 0 && errno != EPERM) return -1;
    return 0;
}

int datenaufplatte(int fd) {
    return ::fdatasync(fd);
}

int schreibevoraus(int fd) {
    return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

int umbenennen(const QString& von, const QString& nach, bool ersetzen) {
    const QByteArray alt = QFile::encodeName(von);
    const QByteArray neu = QFile::encodeName(nach);
    if (ersetzen) return ::rename(alt.constData(), neu.constData());
    if (::renameat2(AT_FDCWD, alt.constData(), AT_FDCWD, neu.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system that cannot rename without replacing: a second name
    // cannot be taken twice either.
    if (::link(alt.constData(), neu.constData()) != 0) return -1;
    ::unlink(alt.constData());
    return 0;
}

int ordneraufplatte(const QString& ordner) {
    const int fd =
        ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int ergebnis = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    errno = code;
    // Some file systems cannot sync a folder; they keep their entries anyway.
    return ergebnis != 0 && code != EINVAL ? -1 : 0;
}

int loesche(const QString& datei) {
    return ::unlink(QFile::encodeName(datei).constData());
}

}  // namespace plattform
