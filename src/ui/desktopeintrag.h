#pragma once

#include <QIcon>

// The program's icon, in each size that the desktop file installs.
QIcon programmsymbol();

// Tells the desktop which of its entries this process belongs to: the window
// class and the desktop file name both carry the desktop id, so that a
// taskbar or dock shows the entry's icon and name on the running window
// rather than a generic one. A screen reader still hears the program's
// name. Call before the first window is created; the
// window class is fixed then.
void meldeandesktop();
