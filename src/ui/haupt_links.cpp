#include "ui/einstellungen.h"
#include "ui/haupt.h"
#include "ui/oeffneadresse.h"
#include "ui/weitereprogramme.h"

#include <QLabel>
#include <memory>

// The window is built afresh for every showing and gone once it is closed,
// so each showing starts in its initial state.
void TForm1::btnweitereClick() {
    const auto weitereprogramme = std::make_unique<Tweitereprogramme>(this);
    weitereprogramme->exec();
}

void TForm1::lkartoraClick() {
    oeffneadresse(einstellungen::kartoraadresse());
}

void TForm1::lkartoraMouseMove() {
    QFont schrift = lkartora->font();
    schrift.setBold(true);
    schrift.setUnderline(true);
    lkartora->setFont(schrift);
}

// Only the window's bare surface and the grid come here (see the event
// wiring): a move over any other control leaves the underline as it is.
void TForm1::FormMouseMove() {
    QFont schrift = lkartora->font();
    schrift.setBold(true);
    schrift.setUnderline(false);
    lkartora->setFont(schrift);
}
