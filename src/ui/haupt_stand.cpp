#include "ui/fehleranzeige.h"
#include "ui/haupt.h"
#include "ui/standfenster.h"

// One window for the life of the main window, so that its filter and order
// stay as the user left them. Every change of the log ends in a rebuild of
// the list view: the window follows that.
void TForm1::zeigestand() {
    if (!standfenster) {
        standfenster = new Tstandfenster(qsos, ldkliste, this);
        connect(liste, &Listenmodell::gezeigt, standfenster,
                [this] { geschuetzt([this] { standfenster->logveraendert(); }); });
    }
    standfenster->show();
    standfenster->raise();
    standfenster->activateWindow();
}
