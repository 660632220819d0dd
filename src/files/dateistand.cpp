/*
 * Reads a file's state with stat by name or fstat by open descriptor: size, last-change time,
 * inode and device. A failed call returns a default-constructed Dateistand, whose vorhanden is not
 * set.
 */
#include "files/dateistand.h"

#include <sys/stat.h>
#include <QFile>

namespace {

Dateistand aus(const struct stat& s) {
    Dateistand d;
    d.vorhanden = true;
    d.groesse = s.st_size;
#ifdef Q_OS_UNIX
    // On Unix st_mtim also gives nanoseconds; elsewhere only whole seconds are taken.
    d.sekunden = s.st_mtim.tv_sec;
    d.nanosekunden = s.st_mtim.tv_nsec;
#else
    d.sekunden = s.st_mtime;
#endif
    d.inode = s.st_ino;
    d.geraet = s.st_dev;
    return d;
}

}  // namespace

Dateistand Dateistand::von(const QString& datei) {
    struct stat s {};
    if (::stat(QFile::encodeName(datei).constData(), &s) != 0) return {};
    return aus(s);
}

Dateistand Dateistand::vondeskriptor(int fd) {
    struct stat s {};
    if (::fstat(fd, &s) != 0) return {};
    return aus(s);
}
