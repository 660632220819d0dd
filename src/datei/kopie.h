#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class Neuedatei;

// The ways a file's bytes get into a new file, each tried where the one
// before is not open here: the blocks shared on the disk where the file
// system can (nothing is written), else copied by the system, else in
// blocks through memory. Tests begin at each.
enum class Kopierweg { klon, kern, bloecke };

// Asked before each step of a copy, and at its end: true stops it.
using Halt = std::function<bool()>;

// What one step of a copy takes, in memory for the last way, between two
// looks at whether to stop.
inline constexpr qint64 kopierblock = qint64(1) << 20;

// Copies the first laenge bytes of the open file von (named name, for its
// errors) into the new, empty file nach; never more than a block in
// memory. Returns false as soon as halt says so, with part of the bytes
// copied. Raises the I/O error, EIO when von ends before laenge bytes.
bool kopiere(int von, const QString& name, Neuedatei& nach, qint64 laenge, const Halt& halt = {},
             Kopierweg weg = Kopierweg::klon, qint64 block = kopierblock);
