#pragma once

#include "log/kreisliste.h"

#include <QStringView>

// Whether a line of the district list has this code: the text before its
// first ";".
inline bool ldkbekannt(const Kreisliste& liste, QStringView code) {
    return liste.bekannt(code);
}
