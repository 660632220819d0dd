#pragma once

#include "log/fehler.h"

#include <utility>

// The application's standard error box: titled "Kreiswimpel", an error icon,
// the error's text ending with a full stop, one OK button. It is shown after
// the event that raised the error has been handled, so that a click is never
// half swallowed.
void zeigefehlerbox(const Fehler& fehler);

// Qt lets no exception pass through its event loop: every handler runs
// through this, once, at its entry. It is the one place that catches the
// program's errors.
template <class Handler>
void geschuetzt(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const Fehler& fehler) {
        zeigefehlerbox(fehler);
    }
}
