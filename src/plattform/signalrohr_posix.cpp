/*
 * The handler writes each end signal's number as one byte into a non-blocking pipe; a
 * QSocketNotifier on its read end wakes the event loop, which emits empfangen. The pipe and saved
 * actions are file-wide.
 */
#include "plattform/signalrohr.h"

#include <fcntl.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace {

constexpr std::array<int, 3> endsignale = {SIGTERM, SIGINT, SIGHUP};

// File-wide so that the handler can reach it; -1 while no pipe is open.
int rohr[2] = {-1, -1};
std::array<struct sigaction, endsignale.size()> vorher{};

void behandle(int signal) {
    // write may change errno, which the interrupted code could be reading.
    const int gesichert = errno;
    const unsigned char nummer = static_cast<unsigned char>(signal);
    // A full pipe already holds an end; one more is not needed.
    [[maybe_unused]] const ssize_t geschrieben = ::write(rohr[1], &nummer, 1);
    errno = gesichert;
}

}  // namespace

Signalrohr::Signalrohr(QObject* parent) : QObject(parent) {
    if (::pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0) return;
    melder_ = new QSocketNotifier(rohr[0], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &Signalrohr::lies);
    struct sigaction aktion {};
    aktion.sa_handler = behandle;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (size_t i = 0; i < endsignale.size(); ++i) ::sigaction(endsignale[i], &aktion, &vorher[i]);
}

Signalrohr::~Signalrohr() {
    // Without a notifier the pipe was never made and no handler installed.
    if (!melder_) return;
    for (size_t i = 0; i < endsignale.size(); ++i) ::sigaction(endsignale[i], &vorher[i], nullptr);
    ::close(rohr[0]);
    ::close(rohr[1]);
    rohr[0] = rohr[1] = -1;
}

void Signalrohr::lies() {
    unsigned char nummer = 0;
    while (::read(rohr[0], &nummer, 1) == 1) emit empfangen(nummer);
}
