#include "datei/neuedatei.h"

#include "datei/systemfehler.h"
#include "plattform/aufplatte.h"
#include "plattform/lesen.h"

#include <QDir>
#include <cerrno>

namespace {

// More than anyone keeps beside a log; a folder that full has another fault.
constexpr int hoechstenummer = 9999;

const QString marke = QStringLiteral(".unfertig-");

bool zufall(QStringView text) {
    for (const QChar c : text)
        if (!(c >= u'0' && c <= u'9') && !(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z'))
            return false;
    return text.size() == zufallszeichen;
}

}  // namespace

qint64 Vorausdatei::writeData(const char* daten, qint64 laenge) {
    const qint64 geschrieben = QFile::writeData(daten, laenge);
    seitdem_ += qMax<qint64>(geschrieben, 0);
    if (seitdem_ >= vorausab) {
        // Only a hint, whose failure the flush at the end finds, if it is
        // one; the code of a write that failed stays the one told.
        const int fehler = errno;
        plattform::schreibevoraus(handle());
        errno = fehler;
        seitdem_ = 0;
    }
    return geschrieben;
}

// By hand, as every name that the daily copies look at beside the window:
// a regular expression there once crashed the Windows program at start.
QStringView vorbildvon(QStringView name) {
    const qsizetype vorn = name.size() - zufallszeichen - marke.size();
    if (vorn <= 0 || name.sliced(vorn, marke.size()) != marke ||
        !zufall(name.sliced(vorn + marke.size())))
        return {};
    return name.first(vorn);
}

Plattenaufrufe& plattenaufrufe() {
    static Plattenaufrufe aufrufe{plattform::datenaufplatte, plattform::umbenennen};
    return aufrufe;
}

Neuedatei::Neuedatei(const QString& vorbild, Rest rest) {
    QString vorlage = vorbild + (rest == Rest::entfernbar ? marke : QStringLiteral(".")) +
                      QString(zufallszeichen, u'X');
    errno = 0;
    const int fd = plattform::neuedatei(vorlage);
    if (fd < 0) throw systemfehler(vorbild);
    name_ = vorlage;
    errno = 0;
    // Unbuffered, so that a failing write shows at once, with its code.
    if (!datei_.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        const EAFehler fehler = systemfehler(name_);
        plattform::schliesse(fd);
        plattform::loesche(name_);
        throw fehler;
    }
}

Neuedatei::~Neuedatei() {
    if (fertig_) return;
    datei_.close();
    plattform::loesche(name_);
}

void Neuedatei::wie(const QString& vorgaenger) {
    errno = 0;
    if (plattform::uebernimmrechte(datei_.handle(), vorgaenger) != 0) throw systemfehler(name_);
}

// A flush that fails is a write that failed: the data may not be on the
// disk, and the name must not move to it.
void Neuedatei::aufdieplatte(const QString& fuer) {
    errno = 0;
    if (plattenaufrufe().sync(datei_.handle()) != 0) throw systemfehler(fuer);
    datei_.close();
}

void Neuedatei::ersetze(const QString& ziel) {
    aufdieplatte(ziel);
    errno = 0;
    if (plattenaufrufe().umbenennen(name_, ziel, true) != 0) throw systemfehler(ziel);
    fertig_ = true;
}

QString Neuedatei::benenne(const QString& ordner, const QString& stamm, const QString& endung) {
    aufdieplatte(name_);
    const QString ziel = benennefrei(name_, ordner, stamm, endung);
    fertig_ = true;
    return ziel;
}

QString benennefrei(const QString& datei, const QString& ordner, const QString& stamm,
                    const QString& endung) {
    for (int nummer = 1; nummer <= hoechstenummer; ++nummer) {
        const QString ziel =
            QDir(ordner).filePath(QStringLiteral("%1-%2.%3").arg(stamm).arg(nummer).arg(endung));
        errno = 0;
        if (plattenaufrufe().umbenennen(datei, ziel, false) == 0) return ziel;
        if (errno != EEXIST) throw systemfehler(ziel);
    }
    throw EAFehler::ausSystemcode(EEXIST, datei);
}

void ordneraufplatte(const QString& ordner) {
    errno = 0;
    if (plattform::ordneraufplatte(ordner) != 0) throw systemfehler(ordner);
}
