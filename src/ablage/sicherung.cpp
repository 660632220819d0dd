#include "ablage/sicherung.h"

#include "ablage/dateinamen.h"
#include "datei/ganzlesen.h"
#include "datei/lesedatei.h"
#include "datei/neuedatei.h"
#include "datei/systemfehler.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace sicherung {
namespace {

bool ziffern(QStringView text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return !text.isEmpty();
}

bool zufall(QStringView text) {
    for (const QChar c : text)
        if (!(c >= u'0' && c <= u'9') && !(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z'))
            return false;
    return text.size() == zufallszeichen;
}

// "<stamm>-DDDD-DD-DD.<endung>", and behind it, for a leftover, a dot and
// the temporary ending. Checked by hand rather than by a regular
// expression: this runs beside the window, and a match leaves a Qt
// thread_local behind that the MinGW runtime frees before its destructor
// runs when the thread ends, which crashed the Windows program at start.
bool istkopie(QStringView name, const QFileInfo& log, bool temporaer) {
    const QString stamm = log.completeBaseName();
    const QString endung = log.suffix();
    if (!name.startsWith(stamm)) return false;
    QStringView rest = name.mid(stamm.size());
    constexpr qsizetype tag = 11;  // "-DDDD-DD-DD"
    if (rest.size() < tag + 1 + endung.size() || rest[0] != u'-' || rest[5] != u'-' ||
        rest[8] != u'-' || !ziffern(rest.mid(1, 4)) || !ziffern(rest.mid(6, 2)) ||
        !ziffern(rest.mid(9, 2)) || rest[tag] != u'.' || !rest.mid(tag + 1).startsWith(endung))
        return false;
    rest = rest.mid(tag + 1 + endung.size());
    if (!temporaer) return rest.isEmpty();
    return rest.size() == 1 + zufallszeichen && rest[0] == u'.' && zufall(rest.mid(1));
}

// The copies of this log, oldest first: their names sort by their days.
// temporaer: those that a copy cut off left under their temporary names.
QStringList kopien(const QDir& ordner, const QFileInfo& log, bool temporaer = false) {
    QStringList namen;
    for (const QString& name : ordner.entryList(QDir::Files, QDir::Name))
        if (istkopie(name, log, temporaer)) namen << name;
    return namen;
}

bool gleich(const QString& datei, QByteArrayView bytes) {
    if (QFileInfo(datei).size() != bytes.size()) return false;
    return liesdatei(datei, loggrenze).bytes() == bytes;
}

void legean(const QString& ordner) {
    if (QFileInfo(ordner).isDir()) return;
    errno = 0;
    if (!QDir().mkpath(ordner)) throw systemfehler(ordner);
}

bool haelt(const Halt& halt) {
    return halt && halt();
}

bool schreibe(const QString& ziel, const QString& log, QByteArrayView bytes, const Halt& halt) {
    Neuedatei kopie(ziel);
    kopie.wie(log);
    errno = 0;
    if (kopie.datei().write(bytes.data(), bytes.size()) != bytes.size())
        throw systemfehler(kopie.name());
    if (haelt(halt)) return false;
    kopie.ersetze(ziel);
    return true;
}

void entferne(const QString& datei) {
    errno = 0;
    if (!QFile::remove(datei)) throw systemfehler(datei);
}

void raeumeauf(const QDir& ordner, const QFileInfo& log, const QStringList& namen) {
    for (qsizetype i = 0; i + behalten < namen.size(); ++i) entferne(ordner.filePath(namen[i]));
    for (const QString& rest : kopien(ordner, log, true)) entferne(ordner.filePath(rest));
}

}  // namespace

QString ordner(const QString& logdatei) {
    return QDir(QFileInfo(logdatei).path()).filePath(dateinamen::sicherungen());
}

QString sichere(const QString& logdatei, const Logstand& gelesen, const QDate& heute,
                const Halt& halt) {
    if (!gelesen.vollstaendig || !gelesen.stand.vorhanden) return QString();
    const QFileInfo log(logdatei);
    const QString pfad = ordner(logdatei);
    const QString name = QStringLiteral("%1-%2.%3")
                             .arg(log.completeBaseName(),
                                  heute.toString(QStringLiteral("yyyy-MM-dd")), log.suffix());
    const QDir d(pfad);
    QStringList namen = kopien(d, log);
    QString neu;
    if (!namen.contains(name)) {
        const Lesepuffer bytes = liesdatei(logdatei, loggrenze);
        if (namen.isEmpty() || !gleich(d.filePath(namen.back()), bytes.bytes())) {
            if (haelt(halt)) return QString();
            legean(pfad);
            neu = d.filePath(name);
            if (!schreibe(neu, logdatei, bytes.bytes(), halt)) return QString();
            ordneraufplatte(pfad);
            namen << name;
            namen.sort();
        }
    }
    raeumeauf(d, log, namen);
    return neu;
}

std::optional<Meldung> sicherungsmeldung(const QString& logdatei, const Logstand& gelesen,
                                         const QDate& heute, const Halt& halt) {
    try {
        sichere(logdatei, gelesen, heute, halt);
    } catch (const EAFehler& fehler) {
        return Meldung{
            Schwere::warnung,
            QStringLiteral(
                "%1. Die tägliche Sicherung von „%2“ im Ordner „%3“ konnte nicht angelegt "
                "werden; das Log selbst ist unverändert, und das Programm arbeitet normal "
                "weiter.")
                .arg(fehler.text(), QFileInfo(logdatei).fileName(),
                     QDir::toNativeSeparators(QFileInfo(ordner(logdatei)).absoluteFilePath())),
            fehler.systemcode()};
    }
    return std::nullopt;
}

}  // namespace sicherung
