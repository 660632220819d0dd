#pragma once

#include <QByteArray>
#include <QString>

// Capital initials of place names: the first letter of the text and every
// letter after a blank, "-" or "." is raised. Only the 26 ASCII letters are
// raised: umlauts and the rest of a word keep what was typed.

// On 8-bit code page text, as the location field's copy holds it.
QByteArray grossanfaenge(QByteArray text);
// On Unicode text, for locations read from a file.
QString grossanfaenge(QString text);
