#include "plattform/signalrohr.h"

#include <windows.h>
#include <QMetaObject>
#include <mutex>

namespace {

// Guarded: the handler must not post to an object that is going.
std::mutex wache;
Signalrohr* rohr = nullptr;
// Set once the program has ended its run.
HANDLE fertig = nullptr;

// Windows ends the process as soon as the handler of a close returns, and
// after some seconds in any case; the handler waits until then, so that the
// log is written first.
constexpr DWORD hoechstenswarten = 10'000;

// Runs in a thread of its own that Windows starts for the event.
BOOL WINAPI behandle(DWORD ereignis) {
    {
        const std::lock_guard halter(wache);
        if (!rohr) return FALSE;
        Signalrohr* ziel = rohr;
        const int nummer = static_cast<int>(ereignis);
        QMetaObject::invokeMethod(
            ziel, [ziel, nummer] { emit ziel->empfangen(nummer); }, Qt::QueuedConnection);
    }
    if (ereignis == CTRL_CLOSE_EVENT || ereignis == CTRL_LOGOFF_EVENT ||
        ereignis == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(fertig, hoechstenswarten);
    return TRUE;
}

}  // namespace

Signalrohr::Signalrohr(QObject* parent) : QObject(parent) {
    fertig = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const std::lock_guard halter(wache);
    rohr = this;
    SetConsoleCtrlHandler(behandle, TRUE);
}

Signalrohr::~Signalrohr() {
    SetConsoleCtrlHandler(behandle, FALSE);
    {
        const std::lock_guard halter(wache);
        rohr = nullptr;
    }
    if (fertig) SetEvent(fertig);
}
