#pragma once

#include "adif/adifdatei.h"
#include "datei/dateistand.h"

#include <QString>

// The former log file is set aside before the rewrite whenever the rewrite
// would lose what it holds.
enum class Beiseitegrund {
    keiner,
    unvollstaendig,  // not read in full at start
    geaendert,       // changed on disk since it was read (or came into being)
    fremdeform,      // not in our own form: only our seven fields would stay
};

Beiseitegrund beiseitegrund(const Logstand& gelesen, const Dateistand& jetzt);

// Copies the file under a free name beside it ("LDK-alt-1.ADI") and checks
// the copy against it; returns the copy's name. Until then the copy has a
// temporary name, so that a copy that fails or is cut off by a kill never
// looks like a whole one; the I/O error is raised.
QString legebeiseite(const QString& datei);
