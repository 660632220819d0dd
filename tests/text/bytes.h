#pragma once

#include <QByteArray>
#include <cstddef>

// Byte fixtures may hold NUL bytes (UTF-16, or a NUL inside a value), so
// their length comes from the literal, not from the first NUL.
template <std::size_t N>
QByteArray b(const char (&bytes)[N]) {
    return QByteArray(bytes, N - 1);
}
