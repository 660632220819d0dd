/*
 * The entry area's clicks as plain functions over an Eingabestand and the log. Each click sets the
 * mode, and for a change or a delete the chosen QSO, then hands over to aktualisiere. aktualisiere
 * saves through speichere when mitspeichern asks for it, deletes in the delete mode, and builds
 * the Bild for the window. A refused check returns before the log is touched. vomletzten reads the
 * copy of the last new QSO that speichere keeps.
 */
#include "check/eingabeablauf.h"

#include "check/pruefung.h"
#include "check/wiegeschrieben.h"
#include "log/listung.h"
#include "log/logbuch.h"

namespace {

// The check's code; when it is not 0, nothing has changed.
int speichere(Eingabestand& e, Logbuch& log, const Kreisliste& ldkliste) {
    const int code = pruefefelder(e.schnappschuss, e.B1, log.qsos(), ldkliste);
    if (code != 0) return code;
    // The stored form is made only after the check has passed. The same copy goes into the log
    // and, for a new QSO, into e.gespeichert for vomletzten.
    const Felder gespeichert = wiegeschrieben(e.schnappschuss);
    if (e.B1 == u"Speichern") {
        log.append(gespeichert);
        e.gespeichert = gespeichert;
    } else {
        log.overwrite(e.qsonummer, gespeichert);
    }
    return 0;
}

}  // namespace

Bild aktualisiere(Eingabestand& e, const QString& B1, const Felder& getippt, Logbuch& log,
                  const Kreisliste& ldkliste) {
    e.B1 = B1;
    e.schnappschuss = getippt;
    Bild bild;
    if (mitspeichern(e.B1, e.modus)) {
        bild.fehler = speichere(e, log, ldkliste);
        if (bild.fehler != 0) return bild;
    }
    bild.ansicht = ansicht(e.modus);
    // The delete comes before the fields are read and the rows are listed, so neither of them
    // still shows the deleted QSO.
    if (e.modus == Modus::loeschen) log.remove(e.qsonummer);
    if (bild.ansicht.felderausqso) bild.felder = log.read(e.qsonummer);
    bild.zeilen = listung(log.qsos(), e.B1, e.schnappschuss);
    bild.fokus = fokusnach(e.modus, e.B1);
    return bild;
}

Bild klickb1(Eingabestand& e, const QString& knopf, const Felder& getippt, Logbuch& log,
             const Kreisliste& ldkliste) {
    e.modus = modusnachb1(e.modus);
    return aktualisiere(e, knopf, getippt, log, ldkliste);
}

Bild klicksuchen(Eingabestand& e, const QString& knopf, const Felder& getippt, Logbuch& log,
                 const Kreisliste& ldkliste) {
    e.modus = Modus::suchen;
    return aktualisiere(e, knopf, getippt, log, ldkliste);
}

Bild klickaendern(Eingabestand& e, int qsonummer, const Felder& getippt, Logbuch& log,
                  const Kreisliste& ldkliste) {
    e.qsonummer = qsonummer;
    e.modus = Modus::aendern;
    return aktualisiere(e, QString(), getippt, log, ldkliste);
}

Bild klickloeschen(Eingabestand& e, int qsonummer, const Felder& getippt, Logbuch& log,
                   const Kreisliste& ldkliste) {
    e.qsonummer = qsonummer;
    e.modus = Modus::loeschen;
    return aktualisiere(e, QString(), getippt, log, ldkliste);
}

std::optional<Felder> vomletzten(const Eingabestand& e) {
    // This compares views, not modes: any mode whose view equals that of Modus::neu gets the last
    // date, band and mode.
    if (!e.gespeichert || ansicht(e.modus) != ansicht(Modus::neu)) return std::nullopt;
    Felder werte;
    werte.datum = e.gespeichert->datum;
    werte.band = e.gespeichert->band;
    werte.mode = e.gespeichert->mode;
    return werte;
}
