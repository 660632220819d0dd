#pragma once

#include "adif/adifdatei.h"

#include <QString>
#include <future>

class QObject;

// The daily copy of the log, made on a thread of its own while the window
// already takes input: a big log costs the start nothing, and neither does
// a disk that takes no copy. A failure is shown once, with the warning icon.
class Sicherungslauf {
  public:
    // fenster must outlive this object; the hint is shown on its thread.
    Sicherungslauf(QObject* fenster, const QString& logdatei, const Logstand& gelesen);
    // Waits for the copy.
    ~Sicherungslauf();
    Sicherungslauf(const Sicherungslauf&) = delete;
    Sicherungslauf& operator=(const Sicherungslauf&) = delete;

  private:
    std::future<void> lauf_;
};
