#include "adif/adifdatei.h"
#include "datei/neuedatei.h"
#include "messung.h"

#include <QFileInfo>
#include <cstdio>

int messelesen(const QStringList& argumente) {
    const QString datei = argumente.at(1);
    QsoListe qsos;
    const double cpu = cpums();
    const auto start = Uhrzeit::now();
    ladeqsos(qsos, datei);
    const auto ende = Uhrzeit::now();
    std::printf("lesen_ms=%.3f lesen_cpu_ms=%.3f qsos=%d bytes=%lld\n", ms(start, ende),
                cpums() - cpu, qsos.count(), static_cast<long long>(QFileInfo(datei).size()));
    return 0;
}

// The write as the program's end makes it, in two steps, so that the flush
// to disk is measured apart: write, then flush and rename.
int messeschreiben(const QStringList& argumente) {
    QsoListe qsos;
    ladeqsos(qsos, argumente.at(1));
    const QString ziel = argumente.at(2);
    const auto start = Uhrzeit::now();
    Neuedatei datei(ziel);
    schreibeqsos(qsos, datei.datei(), ziel);
    const auto geschrieben = Uhrzeit::now();
    datei.ersetze(ziel);
    const auto fertig = Uhrzeit::now();
    std::printf("schreiben_ms=%.3f flush_ms=%.3f qsos=%d\n", ms(start, geschrieben),
                ms(geschrieben, fertig), qsos.count());
    return 0;
}
