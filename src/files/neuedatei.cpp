#include "files/neuedatei.h"

#include "files/systemfehler.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <cerrno>

namespace {

// More than anyone keeps beside a log; a folder that full has another fault.
constexpr int hoechstenummer = 9999;

}  // namespace

std::unique_ptr<QFile> legeneuan(const QString& ordner, const QString& stamm,
                                 const QString& endung) {
    QString name;
    for (int nummer = 1; nummer <= hoechstenummer; ++nummer) {
        name = QDir(ordner).filePath(QStringLiteral("%1-%2.%3").arg(stamm).arg(nummer).arg(endung));
        auto datei = std::make_unique<QFile>(name);
        errno = 0;
        if (datei->open(QIODevice::WriteOnly | QIODevice::NewOnly)) return datei;
        if (errno != EEXIST) throw systemfehler(name);
    }
    throw EAFehler::ausSystemcode(EEXIST, name);
}

void schliesseab(QFile& datei) {
    errno = 0;
    if (!datei.flush()) throw systemfehler(datei.fileName());
    errno = 0;
    if (::fsync(datei.handle()) != 0) throw systemfehler(datei.fileName());
    datei.close();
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
