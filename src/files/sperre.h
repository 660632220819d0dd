#pragma once

#include <QLockFile>
#include <QString>
#include <QtGlobal>

// Held for the whole run, so that one copy of the program at a time works on
// the log file of a folder: two copies that each rewrite it at their end
// would lose the QSOs of one of them. The lock of a copy that crashed goes
// with its process.
class Sperre {
  public:
    enum class Stand {
        gehalten,   // this run holds it
        besetzt,    // another running copy holds it
        unmoeglich  // no lock can be made here (a folder that cannot be written)
    };

    explicit Sperre(const QString& datei);
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

    Stand stand() const { return stand_; }
    bool besetzt() const { return stand_ == Stand::besetzt; }
    // The process of the copy that holds it; 0 when not known.
    qint64 inhaber() const { return inhaber_; }

  private:
    QLockFile sperre_;
    Stand stand_ = Stand::unmoeglich;
    qint64 inhaber_ = 0;
};
