/*
 * Decides when a log file must be set aside, and sets it aside as a checked copy. legebeiseite
 * copies the file a megabyte at a time into the file legeneuan gives, hands it to schliesseab, and
 * reads both back to compare them before returning the copy's name; any failure removes the copy
 * and passes the I/O error on.
 */
#include "files/beiseite.h"

#include "files/neuedatei.h"
#include "files/systemfehler.h"

#include <QFileInfo>
#include <cerrno>

namespace {

constexpr qint64 stueck = 1024 * 1024;

void oeffne(QFile& datei) {
    errno = 0;
    if (!datei.open(QIODevice::ReadOnly)) throw systemfehler(datei.fileName());
}

QByteArray lies(QFile& datei) {
    errno = 0;
    QByteArray teil = datei.read(stueck);
    // An empty piece ends the file only when the device reports no error.
    if (teil.isNull() && datei.error() != QFileDevice::NoError)
        throw systemfehler(datei.fileName());
    return teil;
}

void kopiere(QFile& von, QFile& nach) {
    for (QByteArray teil = lies(von); !teil.isEmpty(); teil = lies(von)) {
        errno = 0;
        if (nach.write(teil) != teil.size()) throw systemfehler(nach.fileName());
    }
}

// The copy is read back from the disk and must hold the same bytes.
void vergleiche(const QString& original, const QString& kopie) {
    QFile a(original);
    QFile b(kopie);
    oeffne(a);
    oeffne(b);
    for (;;) {
        const QByteArray teila = lies(a);
        const QByteArray teilb = lies(b);
        // Differing pieces, or one file ending first, make an input/output error of the copy.
        if (teila != teilb) throw EAFehler::ausSystemcode(EIO, kopie);
        if (teila.isEmpty()) return;
    }
}

}  // namespace

// The order sets the reason: no file needs no copy, and an unfinished read outranks a change or a
// foreign form.
Beiseitegrund beiseitegrund(const Logstand& gelesen, const Dateistand& jetzt) {
    if (!jetzt.vorhanden) return Beiseitegrund::keiner;
    if (!gelesen.vollstaendig) return Beiseitegrund::unvollstaendig;
    if (jetzt != gelesen.stand) return Beiseitegrund::geaendert;
    if (!gelesen.eigeneform) return Beiseitegrund::fremdeform;
    return Beiseitegrund::keiner;
}

QString legebeiseite(const QString& datei) {
    const QFileInfo info(datei);
    QFile von(datei);
    oeffne(von);
    const auto kopie =
        legeneuan(info.path(), info.completeBaseName() + QStringLiteral("-alt"), info.suffix());
    try {
        kopiere(von, *kopie);
        schliesseab(*kopie);
        vergleiche(datei, kopie->fileName());
    } catch (const EAFehler&) {
        // A copy that is not whole must not look like one.
        kopie->remove();
        throw;
    }
    return kopie->fileName();
}
