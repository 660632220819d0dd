#pragma once

// Copying a file's bytes without taking them through the program's memory,
// where the system can. Each call returns 0 (or a count), or -1 with errno
// set; ENOSYS, EXDEV, EOPNOTSUPP and EINVAL say that this way is not open
// here, and the caller takes the next one.

#include <QtGlobal>

namespace plattform {

// The first laenge bytes of von, the whole file, as the bytes of the empty
// file nach, sharing their blocks on the disk where the file system can
// (a reflink): no data is written at all.
int klone(int von, int nach, qint64 laenge);

// Up to laenge bytes of von from stelle on, copied by the system to where
// nach stands, which moves on by as many; their number, 0 at the end of von.
qint64 kernkopie(int von, qint64 stelle, int nach, qint64 laenge);

}  // namespace plattform
