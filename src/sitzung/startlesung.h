#pragma once

#include "adif/adifdatei.h"
#include "log/kreisliste.h"
#include "log/qsoliste.h"

#include <QStringList>
#include <future>

// The two files that the start reads: the district list and the log, each
// only when it is there. Read beside the window while it is being built, on
// the program's one thread for such work, a big log costs the start little
// more than an empty one.
//
// Each result is taken once. Taking it waits for its file and raises the
// error that its read raised, just as reading the file right there would.
class Startlesung {
  public:
    // std::launch::async: both reads begin at once, one after the other
    // beside the window; std::launch::deferred: each runs where its result
    // is taken.
    explicit Startlesung(std::launch art);
    // Waits for a read that began, which fills this object.
    ~Startlesung();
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
