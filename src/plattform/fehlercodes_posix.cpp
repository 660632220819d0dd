/*
 * On POSIX systems the quota code is the C library's own EDQUOT.
 */
#include "plattform/fehlercodes.h"

#include <cerrno>

namespace plattform {

const int kontingentvoll = EDQUOT;

}  // namespace plattform
