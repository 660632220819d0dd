#pragma once

#include <string>

// A connection of our own to the X server that sends input as a user's
// devices do (XTest), apart from the toolkit's connection. Kept free of Qt,
// since Xlib's macros clash with Qt's names.
class Xeingabe {
  public:
    Xeingabe();
    ~Xeingabe();
    Xeingabe(const Xeingabe&) = delete;
    Xeingabe& operator=(const Xeingabe&) = delete;

    // Empty when the display or XTest is missing, else what is missing.
    std::string fehlt() const { return fehlt_; }
    void zeige(int x, int y);  // the pointer to a point of the screen
    void klick();              // the left button pressed and released
    // WM_DELETE_WINDOW to the window, as a window manager closes it.
    void schliesse(unsigned long fenster);

  private:
    void* anzeige_ = nullptr;
    std::string fehlt_;
};

// Waits until the X server has handled every request on the toolkit's
// connection, the pictures of its last paint among them.
void rundreise(void* xcbverbindung);
