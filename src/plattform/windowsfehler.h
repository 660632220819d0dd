#pragma once

// Only for the Windows side of the seam: the error of the Windows call that
// just failed, told in the C library's codes that the program's German
// texts are written for.

namespace plattform {

// Sets errno from GetLastError() and returns it.
int setzeerrno();

// The code for one of Windows' own; an input/output error for any other.
int alserrno(unsigned long windowsfehler);

}  // namespace plattform
