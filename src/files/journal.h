#pragma once

#include "log/logbuch.h"
#include "log/qsoliste.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <vector>

// The journal of a running session: one line of text per change of the log
// list, each written and put on the disk before the window shows the
// change. It begins with a head line that names the log file it applies to.
// Every line ends in a check value and a line end, so that a line torn off
// by a crash is told from one that came back damaged.

// The log file as it was read at start.
struct Journalkopf {
    bool vorhanden = false;  // false: there was no log file
    qint64 groesse = 0;
    qint64 sekunden = 0;  // time of its last change
    qint64 nanosekunden = 0;
    quint64 streuwert = 0;  // of the bytes read

    // Whether the journal fits the log file read now: the same bytes. The
    // time is kept for the reader of the file; a copy of the log that only
    // changed its time still takes its journal.
    bool passtzu(const Journalkopf& jetzt) const {
        return vorhanden == jetzt.vorhanden && groesse == jetzt.groesse &&
               streuwert == jetzt.streuwert;
    }
};

// One change of the list: the QSO appended at index, the seven texts that
// index now holds, or the QSO that was removed from index.
struct Journaleintrag {
    Aenderung art = Aenderung::neu;
    int index = 0;
    TQSO qso;

    bool operator==(const Journaleintrag&) const = default;
};

QByteArray kopfzeile(const Journalkopf& kopf);
// nummer counts the records of a journal from 1.
QByteArray eintragzeile(int nummer, const Journaleintrag& eintrag);

// What a journal's bytes hold.
struct Journalinhalt {
    enum class Kopf { fehlt, beschaedigt, gut };
    Kopf kopfzustand = Kopf::fehlt;  // fehlt: empty, or the head line torn off
    Journalkopf kopf;
    std::vector<Journaleintrag> eintraege;  // the good records, up to the first bad one
    int beschaedigtbei = 0;                 // number of the first bad record; 0: none
    bool abgerissen = false;                // the last line has no end: torn off
    qsizetype gutelaenge = 0;               // bytes up to the end of the last good line
};

Journalinhalt liesjournal(QByteArrayView bytes);

// Applies the records in order. A record that does not fit the list (an
// index outside it, a QSO to remove that is not the one recorded) ends the
// replay there. Returns how many were applied.
int wendean(QsoListe& qsos, const std::vector<Journaleintrag>& eintraege);
