#include "plattform/prioritaet.h"

#include <windows.h>

// The background mode lowers the thread's priority at the disk and in
// memory, and must end on the thread that began it.
namespace plattform {

int leise() {
    return SetThreadPriority(GetCurrentThread(), THREAD_MODE_BACKGROUND_BEGIN) ? 1 : 0;
}

void zurueck(int vorher) {
    if (vorher == 1) SetThreadPriority(GetCurrentThread(), THREAD_MODE_BACKGROUND_END);
}

}  // namespace plattform
