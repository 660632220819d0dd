#include "ablage/sicherung.h"

#include "ablage/dateinamen.h"
#include "datei/dateistreuwert.h"
#include "datei/kopie.h"
#include "datei/lesedatei.h"
#include "datei/neuedatei.h"
#include "datei/systemfehler.h"
#include "plattform/aufplatte.h"
#include "plattform/prioritaet.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

// Everything here runs beside the window, on a thread of its own: names are
// checked by hand, never by a regular expression, whose match leaves Qt
// state behind in the thread's own storage.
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

// "<stamm>-DDDD-DD-DD.<endung>", digits of ASCII only, and behind it, for a
// leftover, a dot and the temporary ending.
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

void legean(const QString& ordner) {
    if (QFileInfo(ordner).isDir()) return;
    errno = 0;
    if (!QDir().mkpath(ordner)) throw systemfehler(ordner);
}

bool gleich(const QString& kopie, const Logstand& gelesen) {
    return QFileInfo(kopie).size() == gelesen.stand.groesse &&
           dateistreuwert(kopie) == gelesen.streuwert;
}

// From the file as it was opened: a rename over its name meanwhile does not
// touch the bytes copied. A file that another program put there after the
// start read it is not that start's to copy.
QString schreibe(const QString& ziel, const QString& log, const Logstand& gelesen,
                 const Halt& halt) {
    const Deskriptor von(oeffnezumlesen(log));
    if (Dateistand::vondeskriptor(von.fd()) != gelesen.stand) return QString();
    Neuedatei kopie(ziel);
    kopie.wie(log);
    if (!kopiere(von.fd(), log, kopie, gelesen.stand.groesse, halt)) return QString();
    kopie.ersetze(ziel);
    return ziel;
}

void entferne(const QString& datei) {
    errno = 0;
    if (plattform::loesche(datei) != 0) throw systemfehler(datei);
}

void raeumeauf(const QDir& ordner, const QFileInfo& log, const QStringList& namen) {
    for (qsizetype i = 0; i + behalten < namen.size(); ++i) entferne(ordner.filePath(namen[i]));
    for (const QString& rest : kopien(ordner, log, true)) entferne(ordner.filePath(rest));
}

// The copy's reads and writes wait while the window or the rewrite of the
// log use the disk.
class Leise {
  public:
    Leise() : vorher_(plattform::leise()) {}
    ~Leise() { plattform::zurueck(vorher_); }
    Leise(const Leise&) = delete;
    Leise& operator=(const Leise&) = delete;

  private:
    int vorher_;
};

}  // namespace

QString ordner(const QString& logdatei) {
    return QDir(QFileInfo(logdatei).path()).filePath(dateinamen::sicherungen());
}

QString sichere(const QString& logdatei, const Logstand& gelesen, const QDate& heute,
                const Halt& halt) {
    if (!gelesen.vollstaendig || !gelesen.stand.vorhanden) return QString();
    const Leise leise;
    const QFileInfo log(logdatei);
    const QString pfad = ordner(logdatei);
    const QString name =
        QStringLiteral("%1-%2.%3")
            .arg(log.completeBaseName(), heute.toString(Qt::ISODate), log.suffix());
    const QDir d(pfad);
    QStringList namen = kopien(d, log);
    QString neu;
    if (!namen.contains(name) && (namen.isEmpty() || !gleich(d.filePath(namen.back()), gelesen))) {
        legean(pfad);
        neu = schreibe(d.filePath(name), logdatei, gelesen, halt);
        if (neu.isEmpty()) return neu;
        ordneraufplatte(pfad);
        namen << name;
        namen.sort();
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
