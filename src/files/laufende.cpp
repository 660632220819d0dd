/*
 * Ends a run by rewriting the log through beendelog, passing the journal's path only while the
 * journal is intact. The journal is removed only when the list reached the log file, and a failure
 * there becomes one more message.
 */
#include "files/laufende.h"

#include "files/dateinamen.h"
#include "files/rettung.h"

Logende beendelauf(const QsoListe& qsos, const Logstand& gelesen, Journal* journal) {
    const bool haelt = journal && journal->intakt();
    Logende ende = beendelog(qsos, gelesen, dateinamen::logdatei(), rettungsordner(),
                             haelt ? journal->datei() : QString());
    if (journal && ende.verbleib == Verbleib::logdatei) {
        try {
            journal->beende();
        } catch (const EAFehler& fehler) {
            ende.meldungen.emplace_back(fehler);
        }
    }
    return ende;
}
