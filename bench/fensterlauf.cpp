/*
 * Builds the main window on a session loaded from a log file. Its district list is grown from the
 * log's own codes. bereite sets the platform before the QApplication member is built.
 */
#include "fensterlauf.h"

#include "adif/adifdatei.h"
#include "app/skalierung.h"
#include "log/kreisliste.h"
#include "messung.h"

#include <QSet>
#include <QStyleFactory>

// The first distinct ldk codes in log order are filled up to kreise with ZZ0, ZZ1 and so on. For
// example, 4 with codes A,B,A gives A,B,ZZ0,ZZ1.
QStringList kreisliste(const QsoListe& qsos, int kreise) {
    QStringList liste;
    QSet<QString> gesehen;
    for (int i = 0; i < qsos.count() && liste.size() < kreise; ++i) {
        const QString& code = qsos.read(i).ldk;
        if (!gesehen.contains(code)) {
            gesehen.insert(code);
            liste.append(code + QStringLiteral(";Kreis ") + code);
        }
    }
    for (int i = 0; liste.size() < kreise; ++i) liste.append(QStringLiteral("ZZ%1;Neu").arg(i));
    return liste;
}

bool Fensterlauf::bereite() {
    ohneskalierung();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

Fensterlauf::Fensterlauf(int& argc, char** argv, const QString& datei, int kreise)
    : app(argc, argv) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QsoListe qsos;
    const Logstand stand = ladeqsos(qsos, datei);
    QStringList liste = kreisliste(qsos, kreise);
    sitzung.beginne(Kreisliste(liste), std::move(qsos), stand);
    form.aktualisieren(QString());
}
