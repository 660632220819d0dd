#include "ablage/beiseite.h"

#include "datei/dateistand.h"
#include "datei/kopie.h"
#include "datei/lesedatei.h"
#include "datei/neuedatei.h"
#include "datei/systemfehler.h"
#include "plattform/lesen.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {

constexpr qint64 stueck = 1024 * 1024;

// Only a plain file is copied: a named pipe or a device under the log's name
// would hold up the end of the run, or never end. A file opened so has no
// name of its own any more: the errors take the one it was opened by.
void oeffne(QFile& datei, const QString& name) {
    const int fd = oeffnezumlesen(name);
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        plattform::schliesse(fd);
        throw EAFehler::ausSystemcode(EIO, name);
    }
}

QByteArray lies(QFile& datei, const QString& name) {
    errno = 0;
    QByteArray teil = datei.read(stueck);
    if (teil.isNull() && datei.error() != QFileDevice::NoError) throw systemfehler(name);
    return teil;
}

// The copy is read back and must hold the same bytes.
void vergleiche(const QString& original, const QString& kopie) {
    QFile a;
    QFile b;
    oeffne(a, original);
    oeffne(b, kopie);
    for (;;) {
        const QByteArray teila = lies(a, original);
        const QByteArray teilb = lies(b, kopie);
        if (teila != teilb) throw EAFehler::ausSystemcode(EIO, kopie);
        if (teila.isEmpty()) return;
    }
}

}  // namespace

Beiseitegrund beiseitegrund(const Logstand& gelesen, const Dateistand& jetzt) {
    if (!jetzt.vorhanden) return Beiseitegrund::keiner;
    if (!gelesen.vollstaendig) return Beiseitegrund::unvollstaendig;
    if (jetzt != gelesen.stand) return Beiseitegrund::geaendert;
    if (!gelesen.eigeneform) return Beiseitegrund::fremdeform;
    return Beiseitegrund::keiner;
}

// The copy is checked before it takes its name: a copy that is not whole
// must not look like one.
QString legebeiseite(const QString& datei) {
    const QFileInfo info(datei);
    const Deskriptor von(oeffnezumlesen(datei));
    const QString stamm = info.completeBaseName() + QStringLiteral("-alt");
    // Cut off, it is a copy of a file that was never replaced: the next
    // start may remove it.
    Neuedatei kopie(QDir(info.path()).filePath(stamm + u'.' + info.suffix()), Rest::entfernbar);
    kopie.wie(datei);
    kopiere(von.fd(), datei, kopie, Dateistand::vondeskriptor(von.fd()).groesse);
    vergleiche(datei, kopie.name());
    return kopie.benenne(info.path(), stamm, info.suffix());
}
