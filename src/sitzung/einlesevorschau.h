#pragma once

#include "adif/fremddatei.h"
#include "check/einlesen.h"

class QsoListe;

// Another program's QSOs judged against the log, the district from the
// field ldkfeld (Fremddatei::keines: none).
Einlesevorschau vorschau(const Fremddatei& datei, int ldkfeld, const QsoListe& log,
                         const Kreisliste& ldkliste);
