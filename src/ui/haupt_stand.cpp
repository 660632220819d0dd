#include "log/fehler.h"
#include "log/listenmodell.h"
#include "sitzung/logsitzung.h"
#include "ui/fehleranzeige.h"
#include "ui/haupt.h"
#include "ui/standfenster.h"

#include <QTableView>

// One window for the life of the main window, so that its filter and order
// stay as the user left them. It follows the session itself.
void TForm1::zeigestand() {
    if (!standfenster) {
        standfenster = new Tstandfenster(sitzung_, this);
        standfenster->setObjectName(QStringLiteral("standfenster"));
        connect(standfenster, &Tstandfenster::qsogewaehlt, this,
                [this](int j) { geschuetzt([&] { zeigeqso(j); }); });
        zeigestatus();  // the entry typed so far
    }
    standfenster->show();
    standfenster->raise();
    standfenster->activateWindow();
}

// A search result lists only some QSOs: the grid goes back to the full
// listing first, by the rebuild the start makes, which a search result
// allows without a store step.
void TForm1::zeigeqso(int j) {
    if (j < 0 || j >= sitzung_.count()) throw Bereichsfehler();
    if (eingabe_.B1 == u"suchen" && eingabe_.modus == Modus::neu) aktualisieren(QString());
    const int zeile = liste->listenzeilen() - 1 - j;
    if (liste->listenindex(zeile) != j) throw Bereichsfehler();
    const QModelIndex zelle = liste->index(zeile, 0);
    grid->setCurrentIndex(zelle);
    grid->scrollTo(zelle);
    raise();
    activateWindow();
    grid->setFocus();
}
