#include "datei/ganzlesen.h"

#include "datei/dateistand.h"
#include "datei/lesedatei.h"
#include "plattform/lesen.h"

#include <QIODevice>
#include <cerrno>

// Both read into room for the expected size and one byte more, so that the
// end of the file is seen without growing; a file that grows meanwhile is
// read on.
Gelesen liesganz(QIODevice& quelle) {
    const qint64 erwartet = quelle.isSequential() ? 0 : quelle.size() - quelle.pos();
    Gelesen g{Lesepuffer(qMax<qint64>(erwartet, 0) + 1)};
    for (;;) {
        g.puffer.platzfuereinbyte();
        errno = 0;
        const qint64 r = quelle.read(g.puffer.frei(), g.puffer.freiplatz());
        if (r < 0) {
            g.fehler = errno != 0 ? errno : EIO;
            break;
        }
        if (r == 0) break;
        g.puffer.gefuellt(r);
    }
    return g;
}

Gelesen liesganz(int fd, qint64 erwartet, qint64 grenze) {
    if (erwartet > grenze) return Gelesen{Lesepuffer(), EFBIG};
    Gelesen g{Lesepuffer(qMax<qint64>(erwartet, 0) + 1)};
    for (;;) {
        if (g.puffer.bytes().size() > grenze) {
            g.fehler = EFBIG;
            break;
        }
        g.puffer.platzfuereinbyte();
        const qint64 r = plattform::lies(fd, g.puffer.frei(), g.puffer.freiplatz());
        if (r < 0) {
            g.fehler = errno;
            break;
        }
        if (r == 0) break;
        g.puffer.gefuellt(r);
    }
    return g;
}

Lesepuffer liesdatei(const QString& datei, qint64 grenze) {
    const Deskriptor halter(oeffnezumlesen(datei));
    Gelesen g = liesganz(halter.fd(), Dateistand::vondeskriptor(halter.fd()).groesse, grenze);
    wirflesefehler(g.fehler, datei, grenze);
    return std::move(g.puffer);
}
