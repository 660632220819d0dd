#include "fensterweg.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <thread>

long long epoche_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void meldeweg(unsigned long fenster) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    XSelectInput(d, fenster, StructureNotifyMask);
    // The selection holds before the close goes out; from here on only the
    // thread uses the connection.
    XSync(d, False);
    std::thread([d, fenster] {
        XEvent e;
        do XWindowEvent(d, fenster, StructureNotifyMask, &e);
        while (e.type != UnmapNotify && e.type != DestroyNotify);
        std::printf("weg_epoche_us=%lld\n", epoche_us());
        std::fflush(stdout);
    }).detach();
}
