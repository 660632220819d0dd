/*
 * Moves the calling thread into the idle disk class and back, through raw syscalls.
 */
#include "plattform/prioritaet.h"

#include <linux/ioprio.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace plattform {
namespace {

// The calling thread alone, not its whole process.
constexpr int diesesfaden = 0;

}  // namespace

int leise() {
    const long vorher = ::syscall(SYS_ioprio_get, IOPRIO_WHO_PROCESS, diesesfaden);
    ::syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, diesesfaden,
              IOPRIO_PRIO_VALUE(IOPRIO_CLASS_IDLE, 0));
    // A failed ioprio_get gives -1, which zurueck then skips, so nothing is restored.
    return static_cast<int>(vorher);
}

void zurueck(int vorher) {
    if (vorher >= 0) ::syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, diesesfaden, vorher);
}

}  // namespace plattform
