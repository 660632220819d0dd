#pragma once

#include "adif/adifdatei.h"
#include "log/kreisliste.h"
#include "log/qsoliste.h"

#include <QStringList>
#include <future>

// The two files that the start reads: the district list and the log, each
// only when it is there. Read on threads of their own while the window is
// being built, a big log costs the start little more than an empty one.
//
// Each result is taken once. Taking it waits for its file and raises the
// error that its read raised, just as reading the file right there would.
class Startlesung {
  public:
    // std::launch::async: both reads begin at once, each on a thread of its
    // own; std::launch::deferred: each runs where its result is taken.
    explicit Startlesung(std::launch art);
    Startlesung(const Startlesung&) = delete;
    Startlesung& operator=(const Startlesung&) = delete;

    // The district list; an empty one when there is no list.
    Kreisliste ldkliste();

    // Hands over the QSOs read, also those read before an error, into an
    // empty list.
    Logstand log(QsoListe& qsos);

  private:
    // Declared before the reads, so that it outlives the thread filling it.
    QsoListe qsos_;
    std::future<Kreisliste> ldkliste_;
    std::future<Logstand> log_;
};
