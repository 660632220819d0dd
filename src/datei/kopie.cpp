#include "datei/kopie.h"

#include "datei/neuedatei.h"
#include "datei/systemfehler.h"
#include "log/fehler.h"
#include "plattform/aufplatte.h"
#include "plattform/dateikennung.h"
#include "plattform/kopieren.h"
#include "plattform/lesen.h"

#include <cerrno>

namespace {

// The codes by which a way says it is not open here: another file system,
// a kernel or a file system without the call.
bool nichthier(int code) {
    return code == ENOSYS || code == EXDEV || code == EOPNOTSUPP || code == EINVAL ||
           code == ENOTTY;
}

bool haelt(const Halt& halt) {
    return halt && halt();
}

// By the system; returns where it got to, for the blocks to go on from,
// should it stop before laenge. What fails is told of the copy, which the
// system writes: a full disk, as a rule.
qint64 imkern(int von, Neuedatei& nach, qint64 laenge, const Halt& halt, qint64 block) {
    const int ziel = nach.datei().handle();
    qint64 stelle = 0;
    qint64 seitdem = 0;
    while (stelle < laenge && !haelt(halt)) {
        errno = 0;
        const qint64 n = plattform::kernkopie(von, stelle, ziel, qMin(block, laenge - stelle));
        if (n < 0 && !nichthier(errno)) throw systemfehler(nach.name());
        // An end before laenge is told by the blocks, which read it once more.
        if (n <= 0) break;
        stelle += n;
        seitdem += n;
        if (seitdem >= vorausab) {
            // Only a hint, as for every new file.
            plattform::schreibevoraus(ziel);
            seitdem = 0;
        }
    }
    return stelle;
}

void inbloecken(int von, const QString& name, Neuedatei& nach, qint64 stelle, qint64 laenge,
                const Halt& halt, qint64 block) {
    if (stelle >= laenge) return;
    errno = 0;
    if (!nach.datei().seek(stelle)) throw systemfehler(nach.name());
    QByteArray puffer(qMin(block, laenge - stelle), Qt::Uninitialized);
    while (stelle < laenge && !haelt(halt)) {
        errno = 0;
        const qint64 n = plattform::liesab(von, puffer.data(),
                                           qMin<qint64>(puffer.size(), laenge - stelle), stelle);
        if (n < 0) throw systemfehler(name);
        if (n == 0) throw EAFehler::ausSystemcode(EIO, name);
        errno = 0;
        if (nach.datei().write(puffer.constData(), n) != n) throw systemfehler(nach.name());
        stelle += n;
    }
}

}  // namespace

bool kopiere(int von, const QString& name, Neuedatei& nach, qint64 laenge, const Halt& halt,
             Kopierweg weg, qint64 block) {
    const int ziel = nach.datei().handle();
    qint64 stelle = 0;
    if (weg == Kopierweg::klon && laenge > 0) {
        errno = 0;
        if (plattform::klone(von, ziel, laenge) == 0)
            stelle = laenge;
        else if (!nichthier(errno))
            throw systemfehler(nach.name());
    }
    if (weg != Kopierweg::bloecke && stelle < laenge)
        stelle = imkern(von, nach, laenge, halt, block);
    inbloecken(von, name, nach, stelle, laenge, halt, block);
    if (haelt(halt)) return false;
    // The copy must hold every byte, however it was made.
    plattform::Dateikennung k;
    errno = 0;
    if (!plattform::kennung(ziel, k)) throw systemfehler(nach.name());
    if (k.groesse != laenge) throw EAFehler::ausSystemcode(EIO, nach.name());
    return true;
}
