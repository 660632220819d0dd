#pragma once

#include <QString>
#include <functional>

// Hands a web or "mailto:" address to the desktop, which opens it with the
// user's browser or mail program. Whether that works is the desktop's affair:
// the program neither waits for an answer nor reports a failure.
void oeffneadresse(const QString& adresse);

// Tests put a recorder in place of the desktop, so that no browser starts.
// An empty opener brings the desktop back.
using Oeffner = std::function<void(const QString& adresse)>;
void setzeoeffner(Oeffner oeffner);
