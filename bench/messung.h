#pragma once

#include <sys/resource.h>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <vector>

class QsoListe;

// One figure of the benchmark, measured in a process of its own so that its
// peak memory is its own. Each prints its figures as "name=value" pairs.

using Uhrzeit = std::chrono::steady_clock;

inline double ms(Uhrzeit::time_point von, Uhrzeit::time_point bis) {
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

// An action timed alone many times: its median, the slowest but one in a
// hundred, and the slowest, in ms.
struct Zeiten {
    double median = 0;
    double p99 = 0;
    double hoechstens = 0;
};

inline Zeiten zeitenaus(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t[t.size() * 99 / 100], t.back()};
}

inline double median(std::vector<double> t) {
    return zeitenaus(std::move(t)).median;
}

template <class Aktion>
Zeiten miss(int mal, Aktion&& aktion) {
    std::vector<double> t;
    for (int i = 0; i < mal; ++i) {
        const auto von = Uhrzeit::now();
        aktion(i);
        t.push_back(ms(von, Uhrzeit::now()));
    }
    return zeitenaus(std::move(t));
}

// A district list of so many lines: every code of the log in the order
// found, then new ones up to the full number, which stay missing.
QStringList kreisliste(const QsoListe& qsos, int kreise);

// The CPU time of the whole process so far, user and system, of all threads.
inline double cpums() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

int messelesen(const QStringList& argumente);
int messeschreiben(const QStringList& argumente);
int messestart(int argc, char** argv);
int messeneuaufbau(int argc, char** argv);
int messestand(int argc, char** argv);
int messeliste(const QStringList& argumente);
int messestatus(const QStringList& argumente);
int messestatusfenster(int argc, char** argv);
