#pragma once

#include <sys/resource.h>
#include <QString>
#include <QStringList>
#include <chrono>

// One figure of the benchmark, measured in a process of its own so that its
// peak memory is its own. Each prints its figures as "name=value" pairs.

using Uhrzeit = std::chrono::steady_clock;

inline double ms(Uhrzeit::time_point von, Uhrzeit::time_point bis) {
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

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
