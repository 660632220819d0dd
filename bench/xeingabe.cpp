/*
 * Xeingabe opens its own Xlib display and loads the two XTest calls at run time, recording in
 * fehlt_ what is missing. zeige, klick and schliesse send pointer motion, a left click or a close
 * request over that display, and flush it at once so the server acts without waiting. rundreise
 * waits on the toolkit's separate xcb connection instead.
 */
#include "xeingabe.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// libXtst comes without its headers on a plain system; these two calls of
// its documented interface are all we need.
using Bewegung = int (*)(Display*, int, int, int, unsigned long);
using Knopf = int (*)(Display*, unsigned int, Bool, unsigned long);
// These stay null when libXtst.so.6 cannot be opened or lacks either symbol; the constructor then
// reports it in fehlt_.
Bewegung fakemotion = nullptr;
Knopf fakebutton = nullptr;

Display* als(void* d) {
    return static_cast<Display*>(d);
}

}  // namespace

Xeingabe::Xeingabe() {
    if (void* xtst = dlopen("libXtst.so.6", RTLD_NOW)) {
        fakemotion = reinterpret_cast<Bewegung>(dlsym(xtst, "XTestFakeMotionEvent"));
        fakebutton = reinterpret_cast<Knopf>(dlsym(xtst, "XTestFakeButtonEvent"));
    }
    anzeige_ = XOpenDisplay(nullptr);
    if (!anzeige_)
        fehlt_ = "keine X-Anzeige";
    else if (!fakemotion || !fakebutton)
        fehlt_ = "kein libXtst.so.6";
}

Xeingabe::~Xeingabe() {
    if (anzeige_) XCloseDisplay(als(anzeige_));
}

void Xeingabe::zeige(int x, int y) {
    // Screen -1 is the pointer's current screen; delay 0 sends it at once.
    fakemotion(als(anzeige_), -1, x, y, 0);
    XFlush(als(anzeige_));
}

void Xeingabe::klick() {
    fakebutton(als(anzeige_), 1, True, 0);
    fakebutton(als(anzeige_), 1, False, 0);
    XFlush(als(anzeige_));
}

void Xeingabe::schliesse(unsigned long fenster) {
    Display* d = als(anzeige_);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenster;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, fenster, False, NoEventMask, &e);
    XFlush(d);
}

void rundreise(void* xcbverbindung) {
    auto* c = static_cast<xcb_connection_t*>(xcbverbindung);
    // The X server answers requests in order, so this reply comes only after every earlier request
    // is handled; a null connection does nothing.
    if (c) std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
