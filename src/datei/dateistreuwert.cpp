#include "datei/dateistreuwert.h"

#include "datei/streuwert.h"
#include "datei/systemfehler.h"

#include <QFile>
#include <cerrno>

namespace {

// A log of a million QSOs is some 120 MB: never all of it in memory.
constexpr qint64 stueck = qint64(1) << 20;

}  // namespace

// Read back rather than hashed while writing: it must name the bytes that
// are on the disk.
quint64 dateistreuwert(const QString& datei) {
    QFile f(datei);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) throw systemfehler(datei);
    Streuwerter wert;
    QByteArray puffer(stueck, Qt::Uninitialized);
    for (;;) {
        errno = 0;
        const qint64 n = f.read(puffer.data(), stueck);
        if (n < 0) throw systemfehler(datei);
        if (n == 0) return wert.wert();
        wert.dazu(QByteArrayView(puffer.constData(), n));
    }
}
