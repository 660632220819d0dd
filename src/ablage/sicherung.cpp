#include "ablage/sicherung.h"

#include "ablage/dateinamen.h"
#include "datei/dateistreuwert.h"
#include "datei/kopie.h"
#include "datei/lesedatei.h"
#include "datei/neuedatei.h"
#include "datei/systemfehler.h"
#include "plattform/aufplatte.h"
#include "plattform/lesen.h"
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

// "<stamm>-DDDD-DD-DD.<endung>", digits of ASCII only.
bool istkopie(QStringView name, const QFileInfo& log) {
    const QString stamm = log.completeBaseName();
    const QString endung = log.suffix();
    constexpr qsizetype tag = 11;  // "-DDDD-DD-DD"
    if (name.size() != stamm.size() + tag + 1 + endung.size() || !name.startsWith(stamm))
        return false;
    const QStringView rest = name.sliced(stamm.size());
    return rest[0] == u'-' && ziffern(rest.sliced(1, 4)) && rest[5] == u'-' &&
           ziffern(rest.sliced(6, 2)) && rest[8] == u'-' && ziffern(rest.sliced(9, 2)) &&
           rest[tag] == u'.' && rest.sliced(tag + 1) == endung;
}

// The plain files of the folder that are, or with temporaer were to become,
// copies of this log, oldest first: their names sort by their days. A link
// under such a name is none of them.
QStringList kopien(const QString& ordner, const QFileInfo& log, bool temporaer = false) {
    QStringList namen;
    for (const QString& name :
         QDir(ordner).entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name))
        if (istkopie(temporaer ? vorbildvon(name) : QStringView(name), log)) namen << name;
    return namen;
}

// Only a real folder beside the log, never one behind a link: through a
// link the copies would land among another log's, and the tidying up would
// delete those. False when there is none yet.
bool echterordner(const QString& pfad) {
    errno = 0;
    plattform::Dateiart art = plattform::Dateiart::anderes;
    if (!plattform::art(pfad, art)) {
        if (errno == ENOENT) return false;
        throw systemfehler(pfad);
    }
    if (art == plattform::Dateiart::ordner) return true;
    const QString name = QDir::toNativeSeparators(pfad);
    if (art == plattform::Dateiart::verknuepfung)
        throw EAFehler(ELOOP, QStringLiteral("„%1“ ist eine symbolische Verknüpfung, kein Ordner "
                                             "neben dem Log. Die Kopien kommen nur in einen "
                                             "eigenen Ordner: hinter einer Verknüpfung lägen sie "
                                             "womöglich bei den Kopien eines anderen Logs, und "
                                             "das Aufräumen löschte dessen ältere")
                                  .arg(name));
    throw EAFehler(ENOTDIR, QStringLiteral("„%1“ ist kein Ordner").arg(name));
}

void legean(const QString& ordner) {
    errno = 0;
    if (!QDir().mkdir(ordner)) throw systemfehler(ordner);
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
    Neuedatei kopie(ziel, Rest::entfernbar);
    kopie.wie(log);
    if (!kopiere(von.fd(), log, kopie, gelesen.stand.groesse, halt)) return QString();
    kopie.ersetze(ziel);
    return ziel;
}

void entferne(const QString& datei) {
    errno = 0;
    if (plattform::loesche(datei) != 0) throw systemfehler(datei);
}

void raeumeauf(const QString& ordner, const QFileInfo& log, const QStringList& namen) {
    const QDir d(ordner);
    for (qsizetype i = 0; i + behalten < namen.size(); ++i) entferne(d.filePath(namen[i]));
    for (const QString& rest : kopien(ordner, log, true)) entferne(d.filePath(rest));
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
    const bool da = echterordner(pfad);
    const QString name =
        QStringLiteral("%1-%2.%3")
            .arg(log.completeBaseName(), heute.toString(Qt::ISODate), log.suffix());
    QStringList namen = da ? kopien(pfad, log) : QStringList();
    plattform::Dateiart art = plattform::Dateiart::anderes;
    const bool heutigeda = da && plattform::art(QDir(pfad).filePath(name), art);
    QString neu;
    if (!heutigeda && (namen.isEmpty() || !gleich(QDir(pfad).filePath(namen.back()), gelesen))) {
        if (!da) legean(pfad);
        neu = schreibe(QDir(pfad).filePath(name), logdatei, gelesen, halt);
        if (neu.isEmpty()) return neu;
        ordneraufplatte(pfad);
        namen << name;
        namen.sort();
    }
    raeumeauf(pfad, log, namen);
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
