#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// A 64-bit hash of bytes, the same on every machine and in every version of
// the program: the journal keeps it to tell one log file from another and a
// record that came back whole from one that did not. Fast enough to run over
// a log of a million QSOs at every start.
quint64 streuwert(QByteArrayView bytes);
