#pragma once

#include <QByteArray>
#include <QString>

// Tidies what the user typed into the date, time and location fields.

// Today's local date in the picture "dd.mm.yyyy", the only picture in use.
QString heutestring(const QString& bild);

// Each returns the field's new text: its 8-bit copy (at most 255 characters),
// completed where it has one of the typed forms.
QString datumkomplett(const QString& feldtext);
QString zeitkomplett(const QString& feldtext);

// Capital initials (grossanfaenge) on 8-bit text; more than 256 characters
// raise the range error.
QByteArray wortanfaenge(const QByteArray& text);

// The location field's text through the code page and wortanfaenge.
QString standortkomplett(const QString& feldtext);
