#pragma once

class QLineEdit;

// Turns letters into capitals as they reach the field, whichever way they
// come. Each character keeps its place: a letter
// without a single capital (ß) stays as it is rather than growing into two.
// The cursor stays where the user put it, and "Rückgängig" takes back what
// was typed or pasted, as in any other field.
void grossschrift(QLineEdit* feld);
