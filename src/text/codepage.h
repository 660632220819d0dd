#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The 8-bit code page of the data files and of the normalisers' copies:
// Windows-1252 (on Windows, the system's ANSI code page). Every byte reads
// as one character and writes back as the same byte.
namespace codepage {

// Composes the text (NFC) first, so that a decomposed umlaut stays one
// character; what the code page still lacks becomes "?".
QByteArray zuansi(const QString& text);

QString ausansi(QByteArrayView bytes);

// The character that one byte stands for.
QChar zeichen(unsigned char byte);

}  // namespace codepage
