#include "app/start.h"

#include "app/programmende.h"
#include "ui/haupt.h"

#include <QApplication>

int programmlauf(Startlesung& lesung) {
    TForm1 form;
    Programmende ende(form);
    form.FormCreate(lesung);
    form.show();
    ende.wacheueberexit();
    const int ergebnis = QApplication::exec();
    // The loop may also have ended without quitting through the application.
    ende.beenden();
    return ergebnis;
}
