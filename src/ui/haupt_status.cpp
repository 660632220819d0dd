#include "check/kreisstatus.h"
#include "ui/haupt.h"
#include "ui/statusanzeige.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Only a new entry has a status: the fields of a change show a QSO that is
// in the log already, and those of a search are no QSO at all. The view is
// told by the main button's caption, which a refused rebuild leaves as the
// user sees it.
void TForm1::zeigestatus() {
    if (btnb1->text() != ansicht(Modus::neu).knopf) return lstatus->zeige({});
    lstatus->zeige(kreisstatus(eldk->text(), eband->currentText(), emode->currentText(), ldkliste,
                               kreisindex,
                               [this](const QString& text) { return lstatus->passt(text); }));
}

// The list has one observer, which the journal takes at the start; the
// index hangs on behind it, so that it hears each change only once the
// journal has it on the disk.
void TForm1::hoereindex() {
    const Listenbeobachter davor = qsos.beobachter();
    qsos.beobachte([this, davor](Aenderung art, int i, const TQSO& qso, const TQSO& vorher) {
        if (davor) davor(art, i, qso, vorher);
        kreisindex.aendere(art, i, qso, vorher);
    });
}
