#pragma once

#include "adif/adifdatei.h"
#include "log/meldung.h"

#include <QString>
#include <QStringList>
#include <vector>

// Rewrites the log file from the log list at the end of a run, so that
// nothing is lost. The former file is first set aside when the rewrite would
// lose what it holds; when that fails, the former file stays as it is and
// the log list goes to a new file beside it. A rewrite that fails leaves the
// former file as it was and writes the log list to a rescue file in the
// first of the rescue folders that takes it. Every error on the way is
// reported, none ends the sequence. The messages come in order: each I/O
// error as an error, then a hint that says which file holds what.
std::vector<Meldung> schliesselog(const QsoListe& qsos, const Logstand& gelesen,
                                  const QString& datei, const QStringList& rettungsordner);

// Where the log list of the run went.
enum class Verbleib { logdatei, daneben, rettung, nirgends };

struct Logende {
    std::vector<Meldung> meldungen;
    Verbleib verbleib = Verbleib::nirgends;
};

// The same, and where the list went. journal names the journal that keeps
// the run's changes when no file takes the list (empty: there is none).
Logende beendelog(const QsoListe& qsos, const Logstand& gelesen, const QString& datei,
                  const QStringList& rettungsordner, const QString& journal = QString());
