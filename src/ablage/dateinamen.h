#pragma once

#include <QString>

// The program's files, relative to the working directory.
namespace dateinamen {

inline QString logdatei() {
    return QStringLiteral("LDK.ADI");
}
inline QString ldkliste() {
    return QStringLiteral("LDKLISTE.CSV");
}

// Beside the log: the journal of the running session, and the lock of the
// copy that works on the log. Names that no program takes for a log.
inline QString journal() {
    return QStringLiteral("LDK-Journal.KWJ");
}
inline QString sperre() {
    return QStringLiteral("LDK-Sperre.lock");
}

// The folder beside the log that holds its automatic copies.
inline QString sicherungen() {
    return QStringLiteral("Sicherungen");
}

}  // namespace dateinamen
