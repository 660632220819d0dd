#pragma once

#include "plattform/lesen.h"
#include "plattform/sperrdatei.h"

#include <QString>
#include <QtGlobal>

// Held for the whole run, so that one copy of the program at a time works on
// the log file of a folder: two copies that each rewrite it at their end
// would lose the QSOs of one of them. The lock of a copy that crashed goes
// with its process; the file it leaves is taken over.
class Sperre {
  public:
    // gehalten: this run holds it; besetzt: another running copy does;
    // verwaist: left by a copy that is gone, and not to be replaced here,
    // this run holds it all the same; keinedatei: no plain file stands under
    // its name, no lock; unlesbar: it cannot be opened, whether a copy runs
    // is not known; unmoeglich: no lock can be made here (a folder that
    // cannot be written).
    using Stand = plattform::Sperrlage;

    explicit Sperre(QString datei);
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

    Stand stand() const { return stand_; }
    bool besetzt() const { return stand_ == Stand::besetzt; }
    // This copy may not start: another one may work on the log.
    bool haeltab() const { return stand_ == Stand::besetzt || stand_ == Stand::unlesbar; }
    // The process that the file names: of the copy that holds it, or of the
    // one that left it; 0 when not known.
    qint64 inhaber() const { return inhaber_; }
    const QString& datei() const { return datei_; }
    // What stands under its name, when no plain file.
    plattform::Dateiart art() const { return art_; }
    // The system's error code, when it cannot be opened or made.
    int fehler() const { return fehler_; }

  private:
    void liesinhaber();

    const QString datei_;
    int fd_ = -1;
    Stand stand_ = Stand::unmoeglich;
    plattform::Dateiart art_ = plattform::Dateiart::anderes;
    int fehler_ = 0;
    qint64 inhaber_ = 0;
};
