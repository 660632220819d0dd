/*
 * Writes the QSOs into a new ADI file from legeneuan and returns its name; rettungsordner names
 * the home folder, then the temporary folder.
 */
#include "files/rettung.h"

#include "files/adifdatei.h"
#include "files/neuedatei.h"
#include "log/fehler.h"

#include <QDir>

QString schreibeneu(const QsoListe& qsos, const QString& ordner, const QString& stamm) {
    const auto datei = legeneuan(ordner, stamm, QStringLiteral("ADI"));
    try {
        schreibeqsos(qsos, *datei, datei->fileName());
        schliesseab(*datei);
    } catch (const EAFehler&) {
        // A failed write leaves no half-written file behind before the error goes on.
        datei->remove();
        throw;
    }
    return datei->fileName();
}

QStringList rettungsordner() {
    return {QDir::homePath(), QDir::tempPath()};
}
