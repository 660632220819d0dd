#pragma once

#include <QString>

// Values of other programs' files in this program's forms. The reader's
// own rules come first (20M becomes "20 m", 20230201 "01.02.2023", 1234
// "12:34"); what other programs write beyond them is brought in here.
namespace fremd {

// BAND by the reader's rule; a record without it gets the band of its
// FREQ (in MHz), where that lies in a band of the band list.
QString band(const QString& band, const QString& freq);

// USB and LSB are SSB. A mode outside the mode list that names its
// submode (MFSK with FT4) is held as that submode.
QString mode(const QString& mode, const QString& submode);

QString datum(const QString& datum);

// Seconds are dropped: 123456 becomes "12:34".
QString zeit(const QString& zeit);

}  // namespace fremd
