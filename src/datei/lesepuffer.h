#pragma once

// Room for the bytes of a whole file. The room is not cleared before the read
// fills it, and a big one lies in pages of 2 MB: a log of a hundred thousand
// QSOs would otherwise cost some three thousand page faults on the way in.

#include "plattform/grossseiten.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstring>
#include <utility>

class Lesepuffer {
  public:
    Lesepuffer() = default;
    explicit Lesepuffer(qsizetype platz) { wachse(platz); }
    ~Lesepuffer() { gib(); }
    Lesepuffer(Lesepuffer&& anderer) noexcept
        : daten_(std::exchange(anderer.daten_, nullptr)),
          platz_(std::exchange(anderer.platz_, 0)),
          gefuellt_(std::exchange(anderer.gefuellt_, 0)) {}
    Lesepuffer& operator=(Lesepuffer&&) = delete;
    Lesepuffer(const Lesepuffer&) = delete;
    Lesepuffer& operator=(const Lesepuffer&) = delete;

    // Where the next bytes go, and how many fit there.
    char* frei() { return daten_ + gefuellt_; }
    qsizetype freiplatz() const { return platz_ - gefuellt_; }
    void gefuellt(qsizetype mehr) { gefuellt_ += mehr; }

    // Room for at least one byte more: doubled when the file grows while
    // it is being read.
    void platzfuereinbyte() {
        if (freiplatz() == 0) wachse(std::max<qsizetype>(platz_ * 2, 64 * 1024));
    }

    QByteArrayView bytes() const { return {daten_, gefuellt_}; }

  private:
    void wachse(qsizetype platz) {
        char* neu = Grossseiten<char>().allocate(static_cast<size_t>(platz));
        if (gefuellt_ > 0) std::memcpy(neu, daten_, static_cast<size_t>(gefuellt_));
        gib();
        daten_ = neu;
        platz_ = platz;
    }
    void gib() {
        if (daten_) Grossseiten<char>().deallocate(daten_, static_cast<size_t>(platz_));
    }

    char* daten_ = nullptr;
    qsizetype platz_ = 0;
    qsizetype gefuellt_ = 0;
};
