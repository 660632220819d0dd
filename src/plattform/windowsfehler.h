#pragma once

// Only for the Windows side of the seam: the error of the Windows call that
// just failed, told in the C library's codes that the program's German
// texts are written for.

namespace plattform {

// Sets errno from GetLastError() and returns it.
int setzeerrno();

// The code for one of Windows' own; an input/output error for any other.
int alserrno(unsigned long windowsfehler);

// The open handle as a descriptor of the C library, which owns it from then
// on; -1 with errno set, the handle closed, when there is none to be had.
int alsdeskriptor(void* handle, int modus);

}  // namespace plattform
