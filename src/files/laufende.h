#pragma once

#include "files/journaldatei.h"
#include "files/logende.h"

// The end of a run: the log file rewritten from the list, and once it holds
// the list, the journal removed. When the list went nowhere, the journal
// keeps the run's changes for the next start.
Logende beendelauf(const QsoListe& qsos, const Logstand& gelesen, Journal* journal);
