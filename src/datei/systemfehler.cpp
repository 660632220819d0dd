#include "datei/systemfehler.h"

#include <QFileInfo>
#include <cerrno>

EAFehler systemfehler(const QString& datei) {
    int code = errno;
    // Qt refuses a folder itself, without a system call that fails.
    if (code == 0 && QFileInfo(datei).isDir()) code = EISDIR;
    return EAFehler::ausSystemcode(code != 0 ? code : EIO, datei);
}
