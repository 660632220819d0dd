#pragma once

#include "log/standtexte.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// The award table as a file for a spreadsheet or a browser: the rows shown,
// in the order shown, with the totals of what is shown.
struct Standauszug {
    const Stand& stand;
    std::vector<int> reihe;  // rows of the table
    Standfilter filter;      // what the numbers count
    QDate datum;             // the day of the table
};

// Semicolons between fields, CR LF after each line, UTF-8 behind a
// byte-order mark so that a spreadsheet shows the umlauts. A value that
// begins with =, +, -, @, a tab or a carriage return gets a leading
// apostrophe, so that no spreadsheet runs it as a formula. The table comes
// first, so that its header is the first line; the totals follow after an
// empty line.
QByteArray standcsv(const Standauszug& auszug);

// One self-contained page, printable, well-formed as XML: no file beside it
// is needed to show it.
QByteArray standhtml(const Standauszug& auszug);

// Writes the bytes through a temporary file beside the target, which takes
// their place only when they are all on disk; a failure raises the I/O
// error and leaves the former file as it was.
void schreibesicher(const QString& datei, const QByteArray& bytes);
