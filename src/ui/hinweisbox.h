#pragma once

#include <QString>
#include <functional>

// A message that is no error: titled "Kreiswimpel", an information icon, the
// text, one OK button. Like the error box, it is shown after the event that
// led to it has been handled.
void zeigehinweisbox(const QString& text);
// The same with the warning icon: something went wrong, and nothing is lost.
void zeigewarnbox(const QString& text);
// A hint with a second button beside OK, which runs aktion once the box is
// closed.
void zeigehinweisbox(const QString& text, const QString& knopf, std::function<void()> aktion);

// Shows the boxes that wait for their turn now, one after the other, each
// until its OK is pressed: at the program's end no further event comes to
// show them.
void zeigeanstehendeboxen();
