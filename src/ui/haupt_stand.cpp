#include "ui/fehleranzeige.h"
#include "ui/haupt.h"
#include "ui/standfenster.h"

// One window for the life of the main window, so that its filter and order
// stay as the user left them. It follows the session itself.
void TForm1::zeigestand() {
    if (!standfenster) {
        standfenster = new Tstandfenster(sitzung_, this);
        standfenster->setObjectName(QStringLiteral("standfenster"));
        zeigestatus();  // the entry typed so far
    }
    standfenster->show();
    standfenster->raise();
    standfenster->activateWindow();
}
