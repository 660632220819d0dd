/*
 * Turns a system error code and a file name into the German message of an EAFehler. The platform's
 * quota code is tested before the switch, and the switch maps common errno values to fixed texts,
 * with several codes sharing one text.
 */
#include "log/fehler.h"

#include "plattform/fehlercodes.h"

#include <cerrno>

namespace {

// Our own German texts: strerror speaks the C locale's language, and the
// users read German.
QString beschreibung(int code) {
    if (code == plattform::kontingentvoll)
        return QStringLiteral("Das Speicherkontingent ist erschöpft");
    switch (code) {
        case ENOENT:
            return QStringLiteral("Datei oder Ordner nicht gefunden");
        case EACCES:
        case EPERM:
            return QStringLiteral("Zugriff verweigert");
        case ENOSPC:
            return QStringLiteral("Kein Platz mehr auf dem Datenträger");
        case EISDIR:
            return QStringLiteral("Ist ein Ordner, keine Datei");
        case EROFS:
            return QStringLiteral("Der Datenträger ist schreibgeschützt");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Zu viele offene Dateien");
        case EBUSY:
            return QStringLiteral("Die Datei ist von einem anderen Programm belegt");
        case ENAMETOOLONG:
            return QStringLiteral("Der Dateiname ist zu lang");
        case ENOTDIR:
            return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
        case EFBIG:
            return QStringLiteral("Die Datei ist zu groß");
        // Any code not listed, including an unknown one, reads as a plain input/output error.
        default:
            return QStringLiteral("Ein-/Ausgabefehler");
    }
}

}  // namespace

EAFehler EAFehler::ausSystemcode(int systemcode, const QString& datei) {
    // The code's number fills %1 first. The file and the description then fill %2 and %3 in one
    // pass, so a "%" inside the file name is not taken as a placeholder.
    return EAFehler(systemcode, QStringLiteral("E/A-Fehler %1 bei „%2“: %3")
                                    .arg(systemcode)
                                    .arg(datei, beschreibung(systemcode)));
}
