#include "check/kreisstatus.h"
#include "sitzung/logsitzung.h"
#include "ui/fehleranzeige.h"
#include "ui/haupt.h"
#include "ui/standfenster.h"
#include "ui/statusanzeige.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <utility>

// Only a new entry has a status: the fields of a change show a QSO that is
// in the log already, and those of a search are no QSO at all. The view is
// told by the main button's caption, which a refused rebuild leaves as the
// user sees it.
void TForm1::zeigestatus() {
    const bool neueingabe = btnb1->text() == ansicht(Modus::neu).knopf;
    if (standfenster)
        standfenster->folge(neueingabe ? eldk->text() : QString(), eband->currentText());
    if (!neueingabe) return lstatus->zeige({});
    lstatus->zeige(kreisstatus(eldk->text(), eband->currentText(), emode->currentText(),
                               sitzung_.ldkliste(), kreisindex_,
                               [this](const QString& text) { return lstatus->passt(text); }));
}

// The session tells its listeners once the journal has each change on the
// disk; the index is built afresh when the start has read the log and
// replayed the journal. A change that comes without a rebuild of the view,
// such as the QSOs of an import, shows in the status once the batch is in:
// one look for all its QSOs.
void TForm1::hoereindex() {
    const auto spaeter = [this] {
        if (std::exchange(statusfaellig_, true)) return;
        QTimer::singleShot(0, this, [this] {
            statusfaellig_ = false;
            handle(&TForm1::zeigestatus);
        });
    };
    connect(&sitzung_, &Logbuch::veraendert, this, [this, spaeter](const Logaenderung& aenderung) {
        geschuetzt([&] { kreisindex_.aendere(aenderung); });
        spaeter();
    });
    connect(&sitzung_, &Logbuch::neugeladen, this, [this, spaeter] {
        geschuetzt([this] { kreisindex_.baue(); });
        spaeter();
    });
}
