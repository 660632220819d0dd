/*
 * Runs the program's lifetime and the start messages that depend on the folder's lock.
 * programmlauf builds the session, the window and the end handler, reads the log in FormCreate,
 * shows the window and runs the event loop until the end is done. zweiterlauf explains in a box
 * why a second start stops and always returns 1. sperrhinweis warns about a lock that cannot be
 * used or was left behind, and then lets the start go on.
 */
#include "app/start.h"

#include "ablage/dateinamen.h"
#include "ablage/sperre.h"
#include "app/programmende.h"
#include "check/uhr.h"
#include "datei/lesedatei.h"
#include "log/fehler.h"
#include "sitzung/logsitzung.h"
#include "ui/haupt.h"

#include <QApplication>
#include <QMessageBox>

int programmlauf(Startlesung& lesung) {
    // Before the window, so that it outlives every view of it.
    Logsitzung sitzung(dateinamen::journal());
    // Locals are destroyed in reverse order, so the window goes before the session and the end
    // handler goes before both.
    TForm1 form(sitzung);
    // Connects to the window and to the application at once, so it must exist before FormCreate
    // and exec.
    Programmende ende(form, sitzung);
    form.FormCreate(lesung);
    sitzung.sichereheute(uhr::heute());
    form.show();
    ende.wacheueberexit();
    const int ergebnis = QApplication::exec();
    // The loop may also have ended without quitting through the application.
    ende.beenden();
    return ergebnis;
}

namespace {

// Plain text shows file names with "<" or "&" as they are written, instead of reading them as
// markup.
void zeige(QMessageBox::Icon art, const QString& text) {
    QMessageBox box(art, QStringLiteral("Kreiswimpel"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString prozess(const Sperre& sperre) {
    // Gives " (Prozess 4711)" for owner 4711. When the owner is not positive it gives an empty
    // string, so the sentence reads without a number.
    return sperre.inhaber() > 0 ? QStringLiteral(" (Prozess %1)").arg(sperre.inhaber()) : QString();
}

}  // namespace

int zweiterlauf(const Sperre& sperre) {
    // The lock is held by another running instance: an information box is shown, and no window or
    // event loop is started.
    if (sperre.besetzt()) {
        zeige(QMessageBox::Information,
              QStringLiteral("Das Log „%1“ in diesem Ordner ist schon in einem anderen "
                             "Kreiswimpel geöffnet%2. Damit keines der beiden Fenster die "
                             "QSOs des anderen überschreibt, startet dieses zweite nicht; "
                             "bitte arbeiten Sie im ersten weiter. Läuft dort sicher kein "
                             "Kreiswimpel mehr (etwa auf einem anderen Rechner "
                             "abgestürzt), löschen Sie „%3“.")
                  .arg(dateinamen::logdatei(), prozess(sperre), sperre.datei()));
        return 1;
    }
    // The lock could not be read at all, so the system error text comes first in the warning. The
    // start is refused too, since a running instance cannot be ruled out.
    zeige(QMessageBox::Warning,
          QStringLiteral("%1. Die Sperre „%2“ dieses Ordners kann nicht gelesen werden; ob "
                         "gerade ein anderes Kreiswimpel mit dem Log „%3“ arbeitet, lässt sich "
                         "so nicht sagen. Damit keines die QSOs des anderen überschreibt, "
                         "startet dieses nicht. Läuft sicher keines mehr, löschen Sie „%2“ "
                         "(gehört sie einem anderen Benutzer, mit dessen Rechten, etwa als "
                         "Administrator) und starten Sie Kreiswimpel erneut.")
              .arg(EAFehler::ausSystemcode(sperre.fehler(), sperre.datei()).text(), sperre.datei(),
                   dateinamen::logdatei()));
    return 1;
}

void sperrhinweis(const Sperre& sperre) {
    // Both checks are separate ifs, and neither one stops the start: main goes on to programmlauf
    // afterwards.
    if (sperre.stand() == Sperre::Stand::keinedatei)
        zeige(QMessageBox::Warning,
              keinedatei(sperre.datei(), sperre.art()) +
                  QStringLiteral(" und taugt nicht als Sperre. Kreiswimpel startet trotzdem, "
                                 "aber ohne Sperre: starten Sie in diesem Ordner kein zweites, "
                                 "solange es läuft, sonst überschreibt eines die QSOs des "
                                 "anderen. Bitte entfernen Sie „%1“ aus dem Ordner; der "
                                 "nächste Start legt dann eine neue Sperre an.")
                      .arg(sperre.datei()));
    // A lock left behind by an instance that is no longer running, which this one may not replace.
    // It is held anyway for as long as this instance runs.
    if (sperre.stand() == Sperre::Stand::verwaist)
        zeige(QMessageBox::Information,
              QStringLiteral("Die Sperre „%1“ hat ein Kreiswimpel hinterlassen, das nicht mehr "
                             "läuft%2. Dieses darf sie weder ersetzen noch löschen, etwa weil "
                             "sie einem anderen Benutzer gehört; es startet trotzdem und hält "
                             "sie, solange es läuft, so dass ein zweites in diesem Ordner nicht "
                             "startet. Bitte löschen Sie „%1“ mit den Rechten ihres Besitzers "
                             "(etwa als Administrator), während kein Kreiswimpel läuft; dann "
                             "erscheint dieser Hinweis nicht mehr.")
                  .arg(sperre.datei(), prozess(sperre)));
}
