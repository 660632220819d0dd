/*
 * Routes each core message to the box of its severity; zeigemeldungen flushes the queue after each
 * one, so the boxes appear in order before the program ends.
 */
#include "ui/meldungsbox.h"

#include "ui/fehleranzeige.h"
#include "ui/hinweisbox.h"

void zeigemeldung(const Meldung& meldung) {
    switch (meldung.schwere) {
        case Schwere::fehler:
            return zeigefehlerbox(Fehler(meldung.text));
        case Schwere::warnung:
            return zeigewarnbox(meldung.text);
        case Schwere::hinweis:
            return zeigehinweisbox(meldung.text);
    }
}

void zeigemeldungen(const std::vector<Meldung>& meldungen) {
    for (const Meldung& meldung : meldungen) {
        zeigemeldung(meldung);
        zeigeanstehendeboxen();
    }
}
