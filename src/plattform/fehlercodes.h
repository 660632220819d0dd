#pragma once

// The system's error codes as the program tells them: the C library's errno
// values on every system, since its texts are written for those.

namespace plattform {

// A disk quota used up. POSIX systems call it EDQUOT; the C library of
// Windows has no such code, and the Windows side gives it a number of its own.
extern const int kontingentvoll;

}  // namespace plattform
