/*
 * Finds the files this program left that may hold QSOs missing from the log, names them in a
 * German hint, reads one for taking in, and moves it aside afterwards. seitendateien sorts the
 * names it finds into three lists by fixed patterns, and seitenhinweis and alle work only from
 * those lists. liesseitendatei turns a journal into ADIF bytes through journalqsos and
 * schreibeqsos, so every side file comes back as a Fremddatei. legeuebernommen takes a file out of
 * the next search by moving it into a subfolder.
 */
#include "ablage/seitendateien.h"

#include "ablage/dateinamen.h"
#include "ablage/journalqsos.h"
#include "adif/adifdatei.h"
#include "datei/ganzlesen.h"
#include "datei/lesedatei.h"
#include "datei/neuedatei.h"
#include "datei/systemfehler.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>

namespace {

// Anchored, so the whole name must fit; the escaping keeps dots in the stem literal. For stem
// "LDK", zusatz "-alt" and ending "ADI", "LDK-alt-1.ADI" matches but "LDK-alt.ADI" does not; with
// temporaer, "LDK.ADI" followed by a dot and exactly zufallszeichen letters or digits.
QRegularExpression muster(const QString& stamm, const QString& zusatz, const QString& endung,
                          bool temporaer) {
    const QString name =
        QRegularExpression::escape(stamm + zusatz) +
        (temporaer ? QString() : QStringLiteral("-[0-9]+")) + "\\." +
        QRegularExpression::escape(endung) +
        (temporaer ? QStringLiteral("\\.[A-Za-z0-9]{%1}").arg(zufallszeichen) : QString());
    return QRegularExpression(QRegularExpression::anchoredPattern(name));
}

// The folder's matching names, sorted by name; names without the folder.
QStringList dateien(const QString& ordner, const QRegularExpression& welche) {
    QStringList namen;
    for (const QString& name : QDir(ordner).entryList(QDir::Files | QDir::System, QDir::Name))
        if (welche.match(name).hasMatch()) namen << name;
    return namen;
}

// The folder that takes the files taken in.
const QString uebernommen = QStringLiteral("übernommen");

// Each name in German quotation marks with native separators, joined by commas.
QString aufgezaehlt(const QStringList& namen) {
    QStringList t;
    for (const QString& n : namen) t << QStringLiteral("„%1“").arg(QDir::toNativeSeparators(n));
    return t.join(QStringLiteral(", "));
}

}  // namespace

Seitendateien seitendateien(const QString& logdatei, const QStringList& rettungsordner) {
    const QFileInfo info(logdatei);
    const QString ordner = info.path();
    const QString stamm = info.completeBaseName();
    const QString endung = info.suffix();
    Seitendateien s;
    // Only what carries the mark of ours: a "LDK-alt.ADI.backup" is the user's.
    const QString alt = stamm + QStringLiteral("-alt.") + endung;
    // vorbildvon is compared with "LDK-alt.ADI", so only cut-off copies of the former log go;
    // links are not listed here and so never removed.
    for (const QString& name : QDir(ordner).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name))
        if (vorbildvon(name) == alt) QFile::remove(QDir(ordner).filePath(name));
    for (const char* zusatz : {"-alt", "-neu"})
        s.daneben << dateien(ordner, muster(stamm, zusatz, endung, false));
    // The journals of crashed runs that a start set aside beside the log.
    const QFileInfo journal(dateinamen::journal());
    // The journal's own stem and ending, from dateinamen::journal, give names such as
    // "LDK-Journal-passt-nicht-1.KWJ".
    for (const char* zusatz : {"-beschaedigt", "-passt-nicht"})
        s.daneben << dateien(ordner,
                             muster(journal.completeBaseName(), zusatz, journal.suffix(), false));
    // Temporary names of the log itself and of an unnumbered "-neu" copy.
    for (const char* zusatz : {"", "-neu"})
        s.abgebrochen << dateien(ordner, muster(stamm, zusatz, endung, true));
    // Both numbered and temporary rescue names are kept as full paths, since these folders are not
    // the log's.
    for (const QString& o : rettungsordner) {
        for (const bool temporaer : {false, true})
            for (const QString& name : dateien(o, muster(stamm, "-Rettung", endung, temporaer)))
                s.gerettet << QDir(o).filePath(name);
    }
    return s;
}

QString seitenhinweis(const QString& logdatei, const Seitendateien& dateien) {
    if (dateien.leer()) return QString();
    const QString log = QFileInfo(logdatei).fileName();
    QStringList teile;
    teile << QStringLiteral(
                 "Dieses Programm hat Dateien angelegt, die QSOs enthalten können, "
                 "die in „%1“ fehlen; beim Start liest es sie nicht.")
                 .arg(log);
    if (!dateien.daneben.isEmpty())
        teile << QStringLiteral("Neben „%1“: %2.").arg(log, aufgezaehlt(dateien.daneben));
    if (!dateien.abgebrochen.isEmpty())
        teile << QStringLiteral("Von einem abgebrochenen Lauf, vielleicht unvollständig: %1.")
                     .arg(aufgezaehlt(dateien.abgebrochen));
    if (!dateien.gerettet.isEmpty())
        teile << QStringLiteral("Gerettete Logs: %1.").arg(aufgezaehlt(dateien.gerettet));
    teile << QStringLiteral(
        "Mit „Übernehmen …“ zeigt das Programm die QSOs jeder Datei und nimmt die "
        "fehlenden ins Log; danach kann die Datei in den Ordner „übernommen“ "
        "daneben. Solange sie hier liegen, erscheint dieser Hinweis bei jedem Start.");
    return teile.join(u' ');
}

// daneben and abgebrochen hold bare names and get the log's folder; gerettet already holds paths.
QStringList Seitendateien::alle(const QString& logdatei) const {
    const QDir ordner = QFileInfo(logdatei).dir();
    QStringList pfade;
    for (const QStringList* liste : {&daneben, &abgebrochen})
        for (const QString& name : *liste) pfade << ordner.filePath(name);
    return pfade + gerettet;
}

Fremddatei liesseitendatei(const QString& datei) {
    const Lesepuffer bytes = liesdatei(datei, loggrenze);
    // The ending is compared without case; any file not ending like the journal is taken as ADIF
    // bytes as they stand.
    if (QFileInfo(datei).suffix().compare(QFileInfo(dateinamen::journal()).suffix(),
                                          Qt::CaseInsensitive) != 0)
        return Fremddatei(bytes.bytes());
    // The journal's QSOs as our writer puts them: the reader takes them back
    // as they were held.
    QsoListe qsos;
    for (Felder& f : journalqsos(bytes.bytes())) qsos.append(std::move(f));
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    schreibeqsos(qsos, puffer, datei);
    return Fremddatei(puffer.data());
}

QString legeuebernommen(const QString& datei) {
    const QFileInfo info(datei);
    const QString ziel = info.dir().filePath(uebernommen);
    // errno is cleared so systemfehler reports this call's code; a folder already there is no
    // error.
    errno = 0;
    if (!QFileInfo(ziel).isDir() && !QDir().mkpath(ziel)) throw systemfehler(ziel);
    const QString frei = QDir(ziel).filePath(info.fileName());
    errno = 0;
    if (plattenaufrufe().umbenennen(datei, frei, false) == 0) {
        ordneraufplatte(ziel);
        return frei;
    }
    // Only a taken name leads on to a free numbered one; any other failure raises and the file
    // stays.
    if (errno != EEXIST) throw systemfehler(datei);
    const QString neu = benennefrei(datei, ziel, info.completeBaseName(), info.suffix());
    ordneraufplatte(ziel);
    return neu;
}
