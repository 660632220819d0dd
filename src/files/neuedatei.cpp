#include "files/neuedatei.h"

#include "files/systemfehler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <cerrno>
#include <cstdio>

namespace {

// More than anyone keeps beside a log; a folder that full has another fault.
constexpr int hoechstenummer = 9999;

int umbenennen(const char* von, const char* nach, bool ersetzen) {
    if (ersetzen) return ::rename(von, nach);
    if (::renameat2(AT_FDCWD, von, AT_FDCWD, nach, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system that cannot rename without replacing: a second name
    // cannot be taken twice either.
    if (::link(von, nach) != 0) return -1;
    ::unlink(von);
    return 0;
}

// What a new file of the program gets when it replaces none: what the
// user's umask leaves of rw for all.
mode_t neuemodus() {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

}  // namespace

Plattenaufrufe& plattenaufrufe() {
    static Plattenaufrufe aufrufe{::fdatasync, umbenennen};
    return aufrufe;
}

Neuedatei::Neuedatei(const QString& vorbild) {
    QByteArray vorlage = QFile::encodeName(vorbild) + '.' + QByteArray(zufallszeichen, 'X');
    errno = 0;
    const int fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
    if (fd < 0) throw systemfehler(vorbild);
    name_ = QFile::decodeName(vorlage);
    errno = 0;
    const bool offen =
        ::fchmod(fd, neuemodus()) == 0 &&
        // Unbuffered, so that a failing write shows at once, with its code.
        datei_.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    if (!offen) {
        const EAFehler fehler = systemfehler(name_);
        ::close(fd);
        ::unlink(vorlage.constData());
        throw fehler;
    }
}

Neuedatei::~Neuedatei() {
    if (fertig_) return;
    datei_.close();
    ::unlink(QFile::encodeName(name_).constData());
}

void Neuedatei::wie(const QString& vorgaenger) {
    struct stat s {};
    if (::stat(QFile::encodeName(vorgaenger).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return;
    errno = 0;
    if (::fchmod(datei_.handle(), s.st_mode & 07777) != 0) throw systemfehler(name_);
    // Only root may give a file away; for anyone else the owner is theirs.
    if (::fchown(datei_.handle(), s.st_uid, s.st_gid) != 0 && errno != EPERM)
        throw systemfehler(name_);
}

// A flush that fails is a write that failed: the data may not be on the
// disk, and the name must not move to it.
void Neuedatei::aufdieplatte(const QString& fuer) {
    errno = 0;
    if (plattenaufrufe().sync(datei_.handle()) != 0) throw systemfehler(fuer);
    datei_.close();
}

void Neuedatei::ersetze(const QString& ziel) {
    aufdieplatte(ziel);
    errno = 0;
    if (plattenaufrufe().umbenennen(QFile::encodeName(name_).constData(),
                                    QFile::encodeName(ziel).constData(), true) != 0)
        throw systemfehler(ziel);
    fertig_ = true;
}

QString Neuedatei::benenne(const QString& ordner, const QString& stamm, const QString& endung) {
    aufdieplatte(name_);
    const QString ziel = benennefrei(name_, ordner, stamm, endung);
    fertig_ = true;
    return ziel;
}

QString benennefrei(const QString& datei, const QString& ordner, const QString& stamm,
                    const QString& endung) {
    for (int nummer = 1; nummer <= hoechstenummer; ++nummer) {
        const QString ziel =
            QDir(ordner).filePath(QStringLiteral("%1-%2.%3").arg(stamm).arg(nummer).arg(endung));
        errno = 0;
        if (plattenaufrufe().umbenennen(QFile::encodeName(datei).constData(),
                                        QFile::encodeName(ziel).constData(), false) == 0)
            return ziel;
        if (errno != EEXIST) throw systemfehler(ziel);
    }
    throw EAFehler::ausSystemcode(EEXIST, datei);
}

void aufplatte(QFile& datei) {
    errno = 0;
    if (!datei.flush()) throw systemfehler(datei.fileName());
    errno = 0;
    if (::fdatasync(datei.handle()) != 0) throw systemfehler(datei.fileName());
}

void ordneraufplatte(const QString& ordner) {
    errno = 0;
    const int fd =
        ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw systemfehler(ordner);
    const int ergebnis = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; they keep their entries anyway.
    if (ergebnis != 0 && code != EINVAL) throw EAFehler::ausSystemcode(code, ordner);
}
