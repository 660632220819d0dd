#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

// A broken property ends the run like a crash, so that libFuzzer keeps the
// input that broke it.
[[noreturn]] inline void verletzt(const char* eigenschaft, const QByteArray& einzelheit = {}) {
    std::fprintf(stderr, "Eigenschaft verletzt: %s\n", eigenschaft);
    if (!einzelheit.isEmpty())
        std::fprintf(stderr, "%s\n", einzelheit.toPercentEncoding(" :<>.;-").constData());
    std::abort();
}

inline void pruefe(bool gilt, const char* eigenschaft, const QByteArray& einzelheit = {}) {
    if (!gilt) verletzt(eigenschaft, einzelheit);
}

inline QByteArray zeige(const QString& text) {
    return text.toUtf8();
}
