/*
 * Writes a rescue copy of the list through Neuedatei, which gives it its name only once written
 * whole; rescue folders come home first, temporary second.
 */
#include "ablage/rettung.h"

#include "adif/adifdatei.h"
#include "datei/neuedatei.h"

#include <QDir>

QString schreibeneu(const QsoListe& qsos, const QString& ordner, const QString& stamm) {
    const QString endung = QStringLiteral("ADI");
    Neuedatei neu(QDir(ordner).filePath(stamm + u'.' + endung));
    schreibeqsos(qsos, neu.datei(), neu.name());
    return neu.benenne(ordner, stamm, endung);
}

QStringList rettungsordner() {
    return {QDir::homePath(), QDir::tempPath()};
}
