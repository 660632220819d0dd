#pragma once

#include "log/felder.h"

#include <QByteArrayView>
#include <vector>

// The QSOs that a journal set aside brought into its log: those its run
// appended, as they stood at the run's last record, without those it
// removed again. The QSOs the log already held when that run began are not
// among them, changed or not: the journal holds only their new texts, and
// taking those in would put a second copy beside each.
std::vector<Felder> journalqsos(QByteArrayView bytes);
