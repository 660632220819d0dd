#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

// What the program does beside the window (reading the start's files,
// making the day's copy) runs on one thread that it starts once and that
// lives as long as the process, one task after another in the order they
// came. Why one that never ends: see nebenfaden.cpp.
namespace nebenfaden {

// Hands in a task that raises nothing; dazu below is the way for others.
void reihe(std::function<void()> aufgabe);

// The task's result or what it raised, once it has run there. Unlike one
// of std::async, the future does not wait when it goes: whoever hands in a
// task that uses him waits for it before he goes.
template <class F>
std::future<std::invoke_result_t<F>> dazu(F&& f) {
    using T = std::invoke_result_t<F>;
    auto aufgabe = std::make_shared<std::packaged_task<T()>>(std::forward<F>(f));
    std::future<T> ergebnis = aufgabe->get_future();
    reihe([aufgabe] { (*aufgabe)(); });
    return ergebnis;
}

}  // namespace nebenfaden
