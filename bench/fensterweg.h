#pragma once

// Tells when the X server has taken a window off the screen: a connection
// of its own and a thread of its own wait for the window's UnmapNotify, so
// that a program whose event loop is busy after the close is timed as the
// user sees it. Prints "weg_epoche_us=..." on the output once it is gone.
// Kept free of Qt, since Xlib's macros clash with Qt's names.
//
// Call before the close is sent; the thread then outlives the call and
// ends with the process if the window never goes.
void meldeweg(unsigned long fenster);

// The wall clock in microseconds since the epoch, the clock of every
// "..._epoche_us" figure, so that bench/run can set them against its own.
long long epoche_us();
