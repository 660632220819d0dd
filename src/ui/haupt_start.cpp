#include "files/adifdatei.h"
#include "files/dateinamen.h"
#include "files/ldkliste.h"
#include "files/logende.h"
#include "files/rettung.h"
#include "ui/fehleranzeige.h"
#include "ui/haupt.h"
#include "ui/hinweisbox.h"

#include <QFileInfo>

// District list, then log, then the first view; each file only when it is
// there. A district list that cannot be read keeps nothing else from
// happening: the log is still read. After an error in the log the first view
// waits for the user's first action; the QSOs read before the error stay.
void TForm1::FormCreate() {
    geschuetzt([this] {
        if (QFileInfo::exists(dateinamen::ldkliste()))
            ldkliste = ladeldkliste(dateinamen::ldkliste());
    });
    bool loggelesen = false;
    geschuetzt([this, &loggelesen] {
        logstand = QFileInfo::exists(dateinamen::logdatei())
                       ? ladeqsos(qsos, dateinamen::logdatei())
                       : Logstand::keinedatei();
        loggelesen = true;
    });
    if (loggelesen) geschuetzt([this] { aktualisieren(QString()); });
}

// The one rewrite of the log file at the end of the run. Each message is
// shown before the next, and all before the program ends.
void TForm1::FormDestroy() {
    for (const Endmeldung& meldung :
         schliesselog(qsos, logstand, dateinamen::logdatei(), rettungsordner())) {
        if (const auto* fehler = std::get_if<EAFehler>(&meldung))
            zeigefehlerbox(*fehler);
        else
            zeigehinweisbox(std::get<QString>(meldung));
        zeigeanstehendeboxen();
    }
}
