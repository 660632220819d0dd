#include "files/adifdatei.h"
#include "messung.h"

#include <unistd.h>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

int messelesen(const QStringList& argumente) {
    const QString datei = argumente.at(1);
    QsoListe qsos;
    const auto start = Uhrzeit::now();
    ladeqsos(qsos, datei);
    const auto ende = Uhrzeit::now();
    std::printf("lesen_ms=%.3f qsos=%d bytes=%lld\n", ms(start, ende), qsos.count(),
                static_cast<long long>(QFileInfo(datei).size()));
    return 0;
}

// The write through QSaveFile in three steps, so that the flush to disk that
// the commit would make is measured apart: write, fsync, commit (rename).
int messeschreiben(const QStringList& argumente) {
    QsoListe qsos;
    ladeqsos(qsos, argumente.at(1));
    const QString ziel = argumente.at(2);
    const auto start = Uhrzeit::now();
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly)) return 1;
    schreibeqsos(qsos, datei, ziel);
    if (!datei.flush()) return 1;
    const auto geschrieben = Uhrzeit::now();
    if (::fsync(datei.handle()) != 0) return 1;
    const auto gesynct = Uhrzeit::now();
    if (!datei.commit()) return 1;
    const auto fertig = Uhrzeit::now();
    std::printf("schreiben_ms=%.3f flush_ms=%.3f qsos=%d\n",
                ms(start, geschrieben) + ms(gesynct, fertig), ms(geschrieben, gesynct),
                qsos.count());
    return 0;
}
