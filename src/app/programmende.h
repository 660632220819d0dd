#pragma once

#include "app/signalrohr.h"

#include <QObject>

class TForm1;

// Runs the end of the program, the rewrite of the log file, once, at the
// first end that the program notices: the window closed (the application
// quits), the desktop session ending, SIGTERM, SIGINT or SIGHUP, and Qt's
// own exit when the display connection is lost. Never from a destructor: an
// exception there would end the process without a word.
class Programmende : public QObject {
    Q_OBJECT
  public:
    explicit Programmende(TForm1& form);
    ~Programmende() override;

    // From now on, an exit() of the process (which Qt calls when the display
    // is gone) still writes the log, without boxes. Called just before the
    // event loop runs, so that what the rewrite needs of Qt exists already.
    void wacheueberexit();

    // The window's FormDestroy, once. fragen: whether the user may be asked
    // to try again when the log can be written nowhere.
    void beenden(bool fragen = true);

  private:
    void ohneanzeige();
    static void beiexit();

    TForm1& form_;
    Signalrohr rohr_;
    bool erledigt_ = false;
};
