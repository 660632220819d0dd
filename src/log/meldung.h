#pragma once

#include "log/fehler.h"

#include <QString>

// What the core hands the window to show: a German text and how grave it
// is. The window picks the box by the severity; the core never opens one.
enum class Schwere { fehler, warnung, hinweis };

struct Meldung {
    Schwere schwere = Schwere::hinweis;
    QString text;

    static Meldung aus(const Fehler& fehler) { return {Schwere::fehler, fehler.text()}; }

    bool operator==(const Meldung&) const = default;
};
