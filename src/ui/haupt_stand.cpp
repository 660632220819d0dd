#include "log/logvergleich.h"
#include "ui/fehleranzeige.h"
#include "ui/haupt.h"
#include "ui/standfenster.h"

// One window for the life of the main window, so that its filter and order
// stay as the user left them. Every change of the log ends in a rebuild of
// the list view, which tells no more than that: the window is handed the
// one QSO that changed, found by a look at the log, and builds its table
// anew only when the log changed by more than one QSO.
void TForm1::zeigestand() {
    if (!standfenster) {
        standfenster = new Tstandfenster(qsos, ldkliste, this);
        auto* vergleich = new Logvergleich;
        vergleich->merke(qsos);
        connect(standfenster, &QObject::destroyed, [vergleich] { delete vergleich; });
        connect(liste, &Listenmodell::gezeigt, standfenster, [this, vergleich] {
            geschuetzt([&] {
                const auto melde = [this](Aenderung art, const TQSO& qso, const TQSO* alt) {
                    standfenster->nimm(art, qso, alt);
                };
                if (!vergleich->folge(qsos, melde)) standfenster->logveraendert();
            });
        });
    }
    standfenster->show();
    standfenster->raise();
    standfenster->activateWindow();
}
