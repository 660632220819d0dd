/*
 * Lets only a plain file be read, and turns every other kind, and any read that failed, into an
 * EAFehler with a German text. Deskriptor closes what oeffnezumlesen opened once the reading is
 * done.
 */
#include "datei/lesedatei.h"

#include "datei/systemfehler.h"
#include "log/fehler.h"

#include "plattform/lesen.h"

#include <cerrno>

namespace {

QString beschreibung(plattform::Dateiart art) {
    switch (art) {
        case plattform::Dateiart::ordner:
            return QStringLiteral("ein Ordner");
        case plattform::Dateiart::pipe:
            return QStringLiteral("eine benannte Pipe");
        case plattform::Dateiart::geraet:
            return QStringLiteral("ein Gerät");
        case plattform::Dateiart::socket:
            return QStringLiteral("ein Socket");
        case plattform::Dateiart::verknuepfung:
            return QStringLiteral("eine symbolische Verknüpfung");
        default:
            // Covers anderes and any other kind, plain file included.
            return QStringLiteral("etwas anderes");
    }
}

}  // namespace

QString keinedatei(const QString& datei, plattform::Dateiart art) {
    return QStringLiteral("„%1“ ist %2, keine gewöhnliche Datei").arg(datei, beschreibung(art));
}

int oeffnezumlesen(const QString& datei) {
    errno = 0;
    plattform::Dateiart art = plattform::Dateiart::anderes;
    const int fd = plattform::oeffnezumlesen(datei, art);
    if (fd < 0) throw systemfehler(datei);
    // Closed by hand, since no Deskriptor holds it yet; a folder gets EISDIR, every other kind
    // ENXIO.
    if (art != plattform::Dateiart::datei) {
        plattform::schliesse(fd);
        throw EAFehler(art == plattform::Dateiart::ordner ? EISDIR : ENXIO,
                       keinedatei(datei, art) + QStringLiteral(", und wird nicht gelesen"));
    }
    return fd;
}

void wirflesefehler(int fehler, const QString& datei, qint64 grenze) {
    if (fehler == 0) return;
    if (fehler != EFBIG) throw EAFehler::ausSystemcode(fehler, datei);
    // grenze >> 20 gives whole megabytes, rounded down: loggrenze, 4 << 30, shows as 4096.
    throw EAFehler(EFBIG, QStringLiteral("„%1“ ist größer als %2 MB und wird nicht gelesen; so "
                                         "groß wird keine Datei dieses Programms")
                              .arg(datei)
                              .arg(grenze >> 20));
}

Deskriptor::~Deskriptor() {
    // A negative value is never closed.
    if (fd_ >= 0) plattform::schliesse(fd_);
}
