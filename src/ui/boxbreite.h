#pragma once

// Every message box of the application, Qt's own included, grows wide
// enough that a plain window manager's title bar shows its whole title
// beside the bar's buttons. Qt sizes a box by its text alone and leaves the
// title little room: "Fehler" above a short message was cut to "F… r".
// Needs the application object.
void boxenmittitelbreite();
