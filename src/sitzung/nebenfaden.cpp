#include "sitzung/nebenfaden.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace nebenfaden {
namespace {

struct Reihe {
    std::mutex schloss;
    std::condition_variable neu;
    std::deque<std::function<void()>> aufgaben;
};

[[noreturn]] void laufe(Reihe& reihe) {
    for (;;) {
        std::function<void()> aufgabe;
        {
            std::unique_lock halter(reihe.schloss);
            reihe.neu.wait(halter, [&] { return !reihe.aufgaben.empty(); });
            aufgabe = std::move(reihe.aufgaben.front());
            reihe.aufgaben.pop_front();
        }
        aufgabe();
    }
}

// The thread never ends while the process runs. Qt keeps some state in the
// thread's own storage, with destructors that run when the thread ends (the
// stack of a regular expression's compiled match, the time zone's reader),
// and MinGW's runtime frees that storage before it runs them (GCC bug
// 80816): the Windows program crashed at start when the thread of the daily
// copy ended. A thread that never ends runs none of them. Its queue is never
// freed either, so that the thread may wait on it while the process's
// statics are torn down at its end.
Reihe& diereihe() {
    static Reihe* const reihe = [] {
        auto* neu = new Reihe;
        std::thread([neu] { laufe(*neu); }).detach();
        return neu;
    }();
    return *reihe;
}

}  // namespace

void reihe(std::function<void()> aufgabe) {
    Reihe& r = diereihe();
    {
        const std::lock_guard halter(r.schloss);
        r.aufgaben.push_back(std::move(aufgabe));
    }
    r.neu.notify_one();
}

}  // namespace nebenfaden
