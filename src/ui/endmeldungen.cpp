/*
 * Shows the end messages in turn: an error in the standard error box, any other text in a hint
 * box.
 */
#include "ui/endmeldungen.h"

#include "ui/fehleranzeige.h"
#include "ui/hinweisbox.h"

void zeigeendmeldungen(const std::vector<Endmeldung>& meldungen) {
    for (const Endmeldung& meldung : meldungen) {
        if (const auto* fehler = std::get_if<EAFehler>(&meldung))
            zeigefehlerbox(*fehler);
        else
            zeigehinweisbox(std::get<QString>(meldung));
        zeigeanstehendeboxen();
    }
}
