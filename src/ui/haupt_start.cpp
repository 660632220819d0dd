#include "files/dateinamen.h"
#include "files/journaldatei.h"
#include "files/laufende.h"
#include "files/logende.h"
#include "files/rettung.h"
#include "files/seitendateien.h"
#include "files/startlesung.h"
#include "ui/endmeldungen.h"
#include "ui/fehleranzeige.h"
#include "ui/haupt.h"
#include "ui/hinweisbox.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>

namespace {

void melde(const Journalmeldung& meldung) {
    if (meldung.fehler)
        zeigefehlerbox(Fehler(meldung.text));
    else
        zeigehinweisbox(meldung.text);
}

// The user may make room on a disk and try again; ending is the other way.
bool nochmal(QWidget* fenster, const std::vector<Endmeldung>& meldungen) {
    QStringList zeilen;
    for (const Endmeldung& meldung : meldungen) {
        const auto* fehler = std::get_if<EAFehler>(&meldung);
        zeilen << (fehler ? fehler->text() + u'.' : std::get<QString>(meldung));
    }
    zeilen << QString()
           << QStringLiteral(
                  "Schaffen Sie Platz oder geben Sie den Ordner frei, und versuchen "
                  "Sie es dann erneut.");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kreiswimpel"), zeilen.join(u'\n'),
                    QMessageBox::Retry | QMessageBox::Discard, fenster);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Retry)->setText(QStringLiteral("Erneut versuchen"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Ohne Speichern beenden"));
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Retry);
    return box.exec() == QMessageBox::Retry;
}

}  // namespace

// District list, then log, then the journal of a crashed run, then the first
// view; each file only when it is there. An error in one file keeps nothing
// else from happening: after a district list that cannot be read the log is
// still read, and after an error in the log the QSOs read before it are
// listed at once. Last, a word on files of ours that may hold QSOs the log
// lacks.
void TForm1::FormCreate() {
    Startlesung lesung(std::launch::deferred);
    FormCreate(lesung);
}

void TForm1::FormCreate(Startlesung& lesung) {
    geschuetzt([&] { ldkliste = lesung.ldkliste(); });
    geschuetzt([&] { logstand = lesung.log(qsos); });
    if (journal) {
        qsos.beobachte({});  // the journal is told first
        for (const Journalmeldung& meldung : journal->beginne(qsos, logstand)) melde(meldung);
        journal->beiausfall([](const Journalmeldung& meldung) { melde(meldung); });
        hoereindex();
    }
    kreisindex.baue();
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
void TForm1::FormDestroy(bool fragen) {
    for (;;) {
        const Logende ende = beendelauf(qsos, logstand, journal);
        if (!fragen || ende.verbleib != Verbleib::nirgends)
            return zeigeendmeldungen(ende.meldungen);
        if (!nochmal(this, ende.meldungen)) return;
    }
}
