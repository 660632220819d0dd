#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

// One figure of the benchmark, measured in a process of its own so that its
// peak memory is its own. Each prints its figures as "name=value" pairs.

using Uhrzeit = std::chrono::steady_clock;

inline double ms(Uhrzeit::time_point von, Uhrzeit::time_point bis) {
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

int messelesen(const QStringList& argumente);
int messeschreiben(const QStringList& argumente);
int messestart(int argc, char** argv);
int messeneuaufbau(int argc, char** argv);
int messestand(int argc, char** argv);
int messeliste(const QStringList& argumente);
