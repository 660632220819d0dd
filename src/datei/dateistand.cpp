/*
 * Fills a Dateistand from the platform's identity of a file, by name or by open descriptor; when
 * that lookup fails, the default comes back, with vorhanden false.
 */
#include "datei/dateistand.h"

#include "plattform/dateikennung.h"

namespace {

Dateistand aus(const plattform::Dateikennung& k) {
    Dateistand d;
    d.vorhanden = true;
    d.groesse = k.groesse;
    d.sekunden = k.sekunden;
    d.nanosekunden = k.nanosekunden;
    d.inode = k.nummer;
    d.geraet = k.geraet;
    return d;
}

}  // namespace

Dateistand Dateistand::von(const QString& datei) {
    plattform::Dateikennung k;
    return plattform::kennung(datei, k) ? aus(k) : Dateistand{};
}

Dateistand Dateistand::vondeskriptor(int fd) {
    plattform::Dateikennung k;
    return plattform::kennung(fd, k) ? aus(k) : Dateistand{};
}
