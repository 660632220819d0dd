#include "files/dateinamen.h"
#include "files/logende.h"
#include "files/rettung.h"
#include "files/seitendateien.h"
#include "files/startlesung.h"
#include "ui/endmeldungen.h"
#include "ui/fehleranzeige.h"
#include "ui/haupt.h"

#include <QDir>

// District list, then log, then the first view; each file only when it is
// there. An error in one file keeps nothing else from happening: after a
// district list that cannot be read the log is still read, and after an
// error in the log the QSOs read before it are listed at once. Last, a word
// on files of ours that may hold QSOs the log lacks.
void TForm1::FormCreate() {
    Startlesung lesung(std::launch::deferred);
    FormCreate(lesung);
}

void TForm1::FormCreate(Startlesung& lesung) {
    geschuetzt([&] { ldkliste = lesung.ldkliste(); });
    geschuetzt([&] { logstand = lesung.log(qsos); });
    geschuetzt([this] { aktualisieren(QString()); });
    geschuetzt([] {
        const QString log = dateinamen::logdatei();
        // Rescue files are looked for in the home folder only: the temporary
        // folder is shared by all, and its rescue files may be anyone's.
        const QString hinweis = seitenhinweis(log, seitendateien(log, {QDir::homePath()}));
        if (!hinweis.isEmpty()) zeigehinweisbox(hinweis);
    });
}

// The one rewrite of the log file at the end of the run. Each message is
// shown before the next, and all before the program ends.
void TForm1::FormDestroy() {
    zeigeendmeldungen(schliesselog(qsos, logstand, dateinamen::logdatei(), rettungsordner()));
}
