#pragma once

// How a field's value is treated when it is read, and how a held value is
// written. Reader, writer and the test for this program's own form use the
// same rules, so that what is written reads back as it was held.

#include "adif/adifabtaster.h"

#include <QString>
#include <QStringView>
#include <array>

namespace adif {

// The value of a field as the reader stores it, from the value as it
// stands in the file (trimmed, CR and LF already blanks).
QString gelesen(int feld, QString wert);

// Where the reader puts the blank into a band value (20m becomes 20 m), or
// -1 when it leaves the value alone.
qsizetype bandluecke(QStringView band);

// A held value as it is written, in up to three pieces that follow each
// other; the pieces point into the held text.
struct Teile {
    std::array<QStringView, 3> teil;
    int anzahl = 1;
};
Teile geschrieben(int feld, QStringView wert);
QString zusammen(const Teile& teile);

}  // namespace adif
