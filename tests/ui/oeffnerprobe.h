#pragma once

#include "ui/oeffneadresse.h"

#include <QStringList>

// Stands in for the desktop while it lives: every address handed over is
// written down instead of opened, so no browser or mail program starts.
class Oeffnerprobe {
  public:
    Oeffnerprobe() {
        setzeoeffner([this](const QString& adresse) { adressen << adresse; });
    }
    ~Oeffnerprobe() { setzeoeffner({}); }
    Oeffnerprobe(const Oeffnerprobe&) = delete;
    Oeffnerprobe& operator=(const Oeffnerprobe&) = delete;

    QStringList adressen;
};
