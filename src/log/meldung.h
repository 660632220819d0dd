#pragma once

#include "log/fehler.h"

#include <QString>

// What the core hands the window to show: a German text and how grave it
// is. The window picks the box by the severity; the core never opens one.
enum class Schwere { fehler, warnung, hinweis };

struct Meldung {
    Schwere schwere = Schwere::hinweis;
    QString text;
    int systemcode = 0;  // of the I/O error told; 0: none

    static Meldung aus(const Fehler& fehler) { return {Schwere::fehler, fehler.text()}; }
    static Meldung aus(const EAFehler& fehler) {
        return {Schwere::fehler, fehler.text(), fehler.systemcode()};
    }

    bool operator==(const Meldung&) const = default;
};
