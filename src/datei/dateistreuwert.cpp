#include "datei/dateistreuwert.h"

#include "datei/streuwert.h"
#include "datei/systemfehler.h"

#include <QFile>
#include <cerrno>

// Read back rather than hashed while writing: it must name the bytes that
// are on the disk, and it is needed only for a rewrite in the middle of a
// run, which is rare.
quint64 dateistreuwert(const QString& datei) {
    QFile f(datei);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) throw systemfehler(datei);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) throw systemfehler(datei);
    return streuwert(bytes);
}
