#pragma once

#include "plattform/signalrohr.h"
#include "sitzung/logende.h"

#include <QObject>
#include <vector>

class Logsitzung;
class QSessionManager;
class TForm1;

// Runs the end of the program, the rewrite of the log file, once, at the
// first end that the program notices: the window closed (the application
// quits), the desktop session ending, SIGTERM, SIGINT or SIGHUP, and Qt's
// own exit when the display connection is lost. Never from a destructor: an
// exception there would end the process without a word.
//
// Only the user who closed the window is there to click a box away. Every
// other end tells its messages on the error output and ends at once: a box
// that nobody answers would keep the process, and the shutdown, waiting.
class Programmende : public QObject {
    Q_OBJECT
  public:
    Programmende(TForm1& form, Logsitzung& sitzung);
    ~Programmende() override;

    // From now on, an exit() of the process (which Qt calls when the display
    // is gone) still writes the log, without boxes. Called just before the
    // event loop runs, so that what the rewrite needs of Qt exists already.
    void wacheueberexit();

    // The end once the application quits: with boxes when the user closed
    // the window, else on the error output.
    void beenden();

    // The session manager asks for the data to be saved: at a checkpoint,
    // at a logout that may still be cancelled, or at the end of the
    // session. The log is written without a box, and the program goes on;
    // a session that really ends quits the application next.
    void sitzungssicherung(QSessionManager& manager);

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void ohneanzeige();
    static void beiexit();

    TForm1& form_;
    Logsitzung& sitzung_;
    Signalrohr rohr_;
    bool erledigt_ = false;
    bool fenstergeschlossen_ = false;
    bool vonaussen_ = false;
    // Told on the error output while nobody was there; shown once more in
    // boxes when the user closes the window later.
    std::vector<Meldung> unterwegs_;
};
