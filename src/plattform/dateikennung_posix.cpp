/*
 * Fills a Dateikennung from stat by name or from fstat by descriptor, both through aus; on failure
 * it returns false and leaves k untouched.
 */
#include "plattform/dateikennung.h"

#include <sys/stat.h>
#include <QFile>

namespace plattform {
namespace {

// Inode and device together name the file itself, so a replaced file differs even at equal size
// and time.
void aus(const struct stat& s, Dateikennung& k) {
    k.groesse = s.st_size;
    k.sekunden = s.st_mtim.tv_sec;
    k.nanosekunden = s.st_mtim.tv_nsec;
    k.nummer = s.st_ino;
    k.geraet = s.st_dev;
}

}  // namespace

bool kennung(const QString& datei, Dateikennung& k) {
    struct stat s {};
    if (::stat(QFile::encodeName(datei).constData(), &s) != 0) return false;
    aus(s, k);
    return true;
}

bool kennung(int fd, Dateikennung& k) {
    struct stat s {};
    if (::fstat(fd, &s) != 0) return false;
    aus(s, k);
    return true;
}

}  // namespace plattform
