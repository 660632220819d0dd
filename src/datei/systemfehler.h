#pragma once

#include "log/fehler.h"

#include <QString>

// The I/O error of the call that just failed: errno when the call set it,
// else a general input/output error. Clear errno before the call.
EAFehler systemfehler(const QString& datei);
