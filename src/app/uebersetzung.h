#pragma once

#include <QString>

// Qt's own texts, such as the context menu of the entry fields, in German
// like every other text of the program. Without Qt's German translation in
// the folder the program runs all the same, with those texts in English.
// Needs the application object; true when the translation was found.
bool deutscheqttexte(const QString& ordner);
bool deutscheqttexte();

// Dates and numbers in German, Qt's dialogs included, whatever language the
// desktop speaks. Before the application object: Qt reads the system's
// locale once, from the environment.
void deutscheformate();
