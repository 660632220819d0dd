#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A file's bytes, or a text that no test expects when it cannot be read.
inline QByteArray inhalt(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return "(nicht lesbar)";
    return f.readAll();
}

inline bool schreibe(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes the file into the folder; its path, or an empty one when it could
// not be written.
inline QString abgelegt(const QTemporaryDir& ordner, const QString& name, const QByteArray& bytes) {
    const QString pfad = ordner.filePath(name);
    return schreibe(pfad, bytes) ? pfad : QString();
}
