#pragma once

#include "plattform/lesen.h"

#include <QString>
#include <QtGlobal>

// How the start opens its two files. A named pipe would hold the start up
// for as long as no writer opens it, and a device such as /dev/zero never
// ends: only a plain file is read, and never more than a log or a district
// list can sensibly hold.

// More than any log of a person holds: some thirty million QSOs in the
// program's own form. Reading takes the file once more in memory beside the
// log's own few dozen bytes a QSO, which a machine that holds such a log has.
constexpr qint64 loggrenze = qint64(4) << 30;
// A district list has a few hundred lines.
constexpr qint64 listengrenze = qint64(64) << 20;

// Opens the file for reading without waiting for a writer; raises the I/O
// error, with a German text of its own for anything but a plain file.
int oeffnezumlesen(const QString& datei);

// "„datei“ ist eine benannte Pipe, keine gewöhnliche Datei" and the like.
QString keinedatei(const QString& datei, plattform::Dateiart art);

// Raises the I/O error of a read that failed with the system's code (none
// for 0); EFBIG says that the file is larger than the limit.
void wirflesefehler(int fehler, const QString& datei, qint64 grenze);

// Closes the descriptor when it goes.
class Deskriptor {
  public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor();
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};
