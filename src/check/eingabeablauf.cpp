#include "check/eingabeablauf.h"

#include "check/pruefung.h"
#include "check/wiegeschrieben.h"
#include "log/listung.h"
#include "log/qsoliste.h"

namespace {

Felder felderaus(const TQSO& q) {
    return {q.call, q.ldk, q.standort, q.datum, q.zeit, q.band, q.mode};
}

// The check's code; when it is not 0, nothing has changed.
int speichere(const Eingabestand& e, QsoListe& qsos, const Kreisliste& ldkliste) {
    const int code = pruefefelder(e.schnappschuss, e.B1, qsos, ldkliste);
    if (code != 0) return code;
    const Felder gespeichert = wiegeschrieben(e.schnappschuss);
    if (e.B1 == u"Speichern")
        qsos.append(gespeichert);
    else
        qsos.overwrite(e.qsonummer, gespeichert);
    return 0;
}

}  // namespace

Bild aktualisiere(Eingabestand& e, const QString& B1, const Felder& getippt, QsoListe& qsos,
                  const Kreisliste& ldkliste) {
    e.B1 = B1;
    e.schnappschuss = getippt;
    Bild bild;
    if (mitspeichern(e.B1, e.modus)) {
        bild.fehler = speichere(e, qsos, ldkliste);
        if (bild.fehler != 0) return bild;
    }
    bild.ansicht = ansicht(e.modus);
    if (e.modus == Modus::loeschen) qsos.remove(e.qsonummer);
    if (bild.ansicht.felderausqso) bild.felder = felderaus(qsos.read(e.qsonummer));
    bild.zeilen = listung(qsos, e.B1, e.schnappschuss);
    bild.fokus = fokusnach(e.modus, e.B1);
    return bild;
}

Bild klickb1(Eingabestand& e, const QString& knopf, const Felder& getippt, QsoListe& qsos,
             const Kreisliste& ldkliste) {
    e.modus = modusnachb1(e.modus);
    return aktualisiere(e, knopf, getippt, qsos, ldkliste);
}

Bild klicksuchen(Eingabestand& e, const QString& knopf, const Felder& getippt, QsoListe& qsos,
                 const Kreisliste& ldkliste) {
    e.modus = Modus::suchen;
    return aktualisiere(e, knopf, getippt, qsos, ldkliste);
}

Bild klickaendern(Eingabestand& e, int qsonummer, const Felder& getippt, QsoListe& qsos,
                  const Kreisliste& ldkliste) {
    e.qsonummer = qsonummer;
    e.modus = Modus::aendern;
    return aktualisiere(e, QString(), getippt, qsos, ldkliste);
}

Bild klickloeschen(Eingabestand& e, int qsonummer, const Felder& getippt, QsoListe& qsos,
                   const Kreisliste& ldkliste) {
    e.qsonummer = qsonummer;
    e.modus = Modus::loeschen;
    return aktualisiere(e, QString(), getippt, qsos, ldkliste);
}
