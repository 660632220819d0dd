/*
 * Serves bytes from memory or from a descriptor through one lies, which loops over hole and hashes
 * each byte only the first time it is reached in order.
 */
#include "datei/lesequelle.h"

#include "plattform/lesen.h"

#include <cerrno>
#include <cstring>

qsizetype Lesequelle::lies(qint64 von, char* ziel, qsizetype platz) {
    qsizetype n = 0;
    while (n < platz) {
        const qsizetype r = hole(von + n, ziel + n, platz - n);
        if (r <= 0) break;
        n += r;
    }
    // With gehasht_ 100, von 80 and n 50, bytes 100 to 129 go in and gehasht_ becomes 130; a later
    // read from 140 adds nothing.
    if (von <= gehasht_ && von + n > gehasht_) {
        streuwerter_.dazu(QByteArrayView(ziel + (gehasht_ - von), von + n - gehasht_));
        gehasht_ = von + n;
    }
    return n;
}

qsizetype Bytequelle::hole(qint64 von, char* ziel, qsizetype platz) {
    if (von >= bytes_.size()) return 0;
    const qsizetype n = qMin<qsizetype>(platz, bytes_.size() - von);
    std::memcpy(ziel, bytes_.data() + von, static_cast<size_t>(n));
    return n;
}

// A file that grows past the limit keeps what was read before it.
qsizetype Dateiquelle::hole(qint64 von, char* ziel, qsizetype platz) {
    if (fehler_ != 0) return 0;
    if (von > grenze_) {
        fehler_ = EFBIG;
        return 0;
    }
    // Reads at most one byte past grenze_: with grenze_ 10, an 11-byte file gives 11 bytes, and
    // the next read, from 11, sets EFBIG.
    const qint64 r = plattform::liesab(fd_, ziel, qMin<qint64>(platz, grenze_ + 1 - von), von);
    if (r < 0) {
        fehler_ = errno != 0 ? errno : EIO;
        return 0;
    }
    return static_cast<qsizetype>(r);
}
