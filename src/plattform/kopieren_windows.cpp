#include "plattform/kopieren.h"

#include <cerrno>

// Windows shares blocks only on ReFS, through a call that wants the clusters
// aligned, and copies in the kernel only by name; a copy of an open file
// goes through memory there, in blocks.
namespace plattform {

int klone(int, int, qint64) {
    return errno = ENOSYS, -1;
}

qint64 kernkopie(int, qint64, int, qint64) {
    return errno = ENOSYS, -1;
}

}  // namespace plattform
