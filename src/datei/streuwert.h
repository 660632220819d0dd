#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// A 64-bit hash of bytes, the same on every machine and in every version of
// the program: the journal keeps it to tell one log file from another and a
// record that came back whole from one that did not. Fast enough to run over
// a log of a million QSOs at every start.
quint64 streuwert(QByteArrayView bytes);

// The same hash of bytes that come in pieces of any size.
class Streuwerter {
  public:
    Streuwerter();
    void dazu(QByteArrayView bytes);
    quint64 wert() const;

  private:
    // Four lanes over the stripes of 32 bytes; the bytes of a stripe not
    // yet whole wait in rest_.
    quint64 spur_[4];
    uchar rest_[32] = {};
    qsizetype restlaenge_ = 0;
    qint64 gesamt_ = 0;
};
