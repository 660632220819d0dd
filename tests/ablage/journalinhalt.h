/*
 * Reads a journal held in memory through a Journalleser whose source hands out at most stueck
 * bytes per call, and collects what the reader found: head state, head, entries, end kind, good
 * length and line-end flag. Entries are read only after a good head.
 */
#pragma once

#include "ablage/journal.h"

#include <QByteArray>
#include <algorithm>
#include <vector>

// What a journal's bytes hold, read as the start reads them: from a source
// that gives at most stueck bytes a call.
struct Journalinhalt {
    Kopfzustand kopfzustand = Kopfzustand::fehlt;
    Journalkopf kopf;
    std::vector<Journaleintrag> eintraege;
    Journalleser::Schluss schluss = Journalleser::Schluss::ende;
    qint64 gutelaenge = 0;
    bool zeilenende = true;
};

inline Journalinhalt liesjournal(const QByteArray& bytes, qint64 grenze = journalgrenze,
                                 qsizetype zeilen = zeilengrenze, qint64 stueck = 1 << 20) {
    qsizetype stelle = 0;
    Journalleser leser(
        [&](char* ziel, qint64 platz) {
            // Gives the smallest of the reader's room, stueck and what is left, so 20 bytes at
            // stueck 7 come as 7, 7, 6 and then 0.
            const qint64 n = qMin(qMin(platz, stueck), qint64(bytes.size() - stelle));
            std::copy_n(bytes.constData() + stelle, n, ziel);
            stelle += n;
            return n;
        },
        grenze, zeilen);
    Journalinhalt inhalt;
    inhalt.kopfzustand = leser.kopf(inhalt.kopf);
    if (inhalt.kopfzustand == Kopfzustand::gut)
        while (auto e = leser.naechster()) inhalt.eintraege.push_back(std::move(*e));
    inhalt.schluss = leser.schluss();
    inhalt.gutelaenge = leser.gutelaenge();
    inhalt.zeilenende = leser.zeilenende();
    return inhalt;
}
