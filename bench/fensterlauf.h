#pragma once

#include "sitzung/logsitzung.h"
#include "ui/haupt.h"

#include <QApplication>

// The main window on its session for a measurement: offscreen unless told
// otherwise, so that it can be timed on a real display too, in the style
// the program takes, with the log read from the file and a district list of
// so many lines (kreisliste), and its first view.
class Fensterlauf {
  public:
    Fensterlauf(int& argc, char** argv, const QString& datei, int kreise);

  private:
    static bool bereite();
    bool bereit_ = bereite();  // before the application

  public:
    QApplication app;
    Logsitzung sitzung;
    TForm1 form{sitzung};
};
