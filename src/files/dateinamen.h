#pragma once

#include <QString>

// The program's two data files, relative to the working directory.
namespace dateinamen {

inline QString logdatei() {
    return QStringLiteral("LDK.ADI");
}
inline QString ldkliste() {
    return QStringLiteral("LDKLISTE.CSV");
}

}  // namespace dateinamen
