#include "files/journaldatei.h"

#include "files/neuedatei.h"
#include "files/systemfehler.h"

#include <stdio.h>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {

QString anzahl(int n) {
    return n == 1 ? QStringLiteral("1 Änderung") : QStringLiteral("%1 Änderungen").arg(n);
}

QString ort(const QString& datei) {
    return QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath());
}

Journalkopf kopfvon(const Logstand& gelesen) {
    Journalkopf k;
    k.vorhanden = gelesen.stand.vorhanden;
    k.groesse = gelesen.stand.groesse;
    k.sekunden = gelesen.stand.sekunden;
    k.nanosekunden = gelesen.stand.nanosekunden;
    k.streuwert = gelesen.streuwert;
    return k;
}

QByteArray liesalles(const QString& datei) {
    QFile f(datei);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) throw systemfehler(datei);
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) throw systemfehler(datei);
    return bytes;
}

}  // namespace

Journal::Journal(QString journaldatei, QString logdatei)
    : datei_(std::move(journaldatei)), logname_(QFileInfo(logdatei).fileName()), journal_(datei_) {}

std::vector<Meldung> Journal::beginne(QsoListe& qsos, const Logstand& gelesen) {
    std::vector<Meldung> meldungen;
    try {
        if (QFileInfo::exists(datei_))
            uebernimm(qsos, gelesen, meldungen);
        else
            legean(kopfvon(gelesen), {});
    } catch (const EAFehler& fehler) {
        meldungen.push_back(ungeschuetzt(fehler));
    }
    return meldungen;
}

// A journal found at start is one of a run that did not end normally.
void Journal::uebernimm(QsoListe& qsos, const Logstand& gelesen, std::vector<Meldung>& meldungen) {
    const Journalkopf jetzt = kopfvon(gelesen);
    const Journalinhalt inhalt = liesjournal(liesalles(datei_));
    const QString name = QFileInfo(datei_).fileName();
    const QString anfang = QStringLiteral("Der letzte Lauf wurde nicht regulär beendet. ");
    switch (inhalt.kopfzustand) {
        case Journalinhalt::Kopf::fehlt:
            // Torn off before its head was on the disk: it holds no change.
            return legean(jetzt, {});
        case Journalinhalt::Kopf::beschaedigt:
            meldungen.push_back(
                {Schwere::fehler,
                 anfang + QStringLiteral("Sein Journal „%1“ ist beschädigt; es wurde nichts "
                                         "daraus übernommen.")
                              .arg(name)});
            return legeneu(jetzt, {}, u"-beschaedigt", meldungen.back());
        case Journalinhalt::Kopf::gut:
            break;
    }
    if (!gelesen.vollstaendig || !inhalt.kopf.passtzu(jetzt)) {
        meldungen.push_back(
            {Schwere::fehler,
             anfang + QStringLiteral("Sein Journal „%1“ gehört nicht zu „%2“, wie die Datei "
                                     "jetzt ist (sie wurde seitdem anders geändert oder "
                                     "nicht ganz gelesen); es wurde nichts daraus "
                                     "übernommen.")
                          .arg(name, logname_)});
        return legeneu(jetzt, {}, u"-passt-nicht", meldungen.back());
    }
    const int n = wendean(qsos, inhalt.eintraege);
    if (inhalt.beschaedigtbei == 0 && n == int(inhalt.eintraege.size())) {
        if (n > 0)
            meldungen.push_back(
                {Schwere::hinweis,
                 anfang + QStringLiteral("Aus dem Journal „%1“ wurden %2 wiederhergestellt; "
                                         "sie stehen in der Liste und kommen beim Beenden "
                                         "in „%3“.")
                              .arg(name, anzahl(n), logname_)});
        return schreibeweiter(inhalt.gutelaenge, n);
    }
    meldungen.push_back(
        {Schwere::fehler,
         anfang + QStringLiteral("Aus dem Journal „%1“ wurden %2 wiederhergestellt; sein "
                                 "Eintrag %3 ist beschädigt, er und alle danach wurden "
                                 "nicht übernommen.")
                      .arg(name, anzahl(n))
                      .arg(inhalt.beschaedigtbei != 0 ? inhalt.beschaedigtbei : n + 1)});
    legeneu(jetzt, {inhalt.eintraege.begin(), inhalt.eintraege.begin() + n}, u"-beschaedigt",
            meldungen.back());
}

// The journal found is kept aside as it is, and the user told where; this
// run's journal begins with what was taken over from it.
void Journal::legeneu(const Journalkopf& kopf, const std::vector<Journaleintrag>& eintraege,
                      const char16_t* zusatz, Meldung& meldung) {
    const QString weg = legebeiseite(zusatz);
    meldung.text += QStringLiteral(" Es liegt unverändert als „%1“ im Ordner.").arg(ort(weg));
    legean(kopf, eintraege);
}

void Journal::vermerke(const std::vector<Logaenderung>& aenderungen) {
    if (!intakt()) return;
    try {
        QByteArray bytes;
        int nummer = nummer_;
        for (const Logaenderung& a : aenderungen)
            bytes += eintragzeile(++nummer, Journaleintrag{a.art, a.index, a.qso});
        schreibe(bytes);
        nummer_ = nummer;
    } catch (const EAFehler& fehler) {
        // The change stays in the list, and the log file takes it at the
        // end; from here on a crash would lose it, and the user must know.
        intakt_ = false;
        if (melder_) melder_(ungeschuetzt(fehler));
    }
}

void Journal::schreibe(const QByteArray& bytes) {
    errno = 0;
    if (journal_.write(bytes) != bytes.size()) throw systemfehler(datei_);
    aufplatte(journal_);
}

// The head first, on the disk with its entry in the folder, so that a
// record never stands in a journal without it.
void Journal::legean(const Journalkopf& kopf, const std::vector<Journaleintrag>& eintraege) {
    errno = 0;
    if (!journal_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw systemfehler(datei_);
    eigenes_ = true;
    QByteArray bytes = kopfzeile(kopf);
    for (const Journaleintrag& e : eintraege) bytes += eintragzeile(++nummer_, e);
    schreibe(bytes);
    ordneraufplatte(QFileInfo(datei_).absolutePath());
    intakt_ = true;
}

// A record torn off by the crash goes; the records after it follow the good
// ones.
void Journal::schreibeweiter(qsizetype laenge, int eintraege) {
    errno = 0;
    if (!journal_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw systemfehler(datei_);
    eigenes_ = true;
    errno = 0;
    if (!journal_.resize(laenge)) throw systemfehler(datei_);
    aufplatte(journal_);
    nummer_ = eintraege;
    intakt_ = true;
}

// Renamed, not copied: the journal stays whole even on a full disk.
QString Journal::legebeiseite(const char16_t* zusatz) {
    const QFileInfo info(datei_);
    return benennefrei(datei_, info.absolutePath(),
                       info.completeBaseName() + QString::fromUtf16(zusatz), info.suffix());
}

Meldung Journal::ungeschuetzt(const EAFehler& fehler) const {
    return {Schwere::fehler,
            QStringLiteral("%1. Das Journal „%2“ kann nicht geschrieben werden: dieser Lauf ist "
                           "nicht gegen einen Absturz geschützt. Was ab jetzt eingetragen, "
                           "geändert oder gelöscht wird, steht erst beim Beenden in „%3“.")
                .arg(fehler.text(), QFileInfo(datei_).fileName(), logname_),
            fehler.systemcode()};
}

// Truncated before the new head is written: a crash in between leaves a
// journal without a head, which holds no change, beside a log file that
// holds them all.
std::optional<Meldung> Journal::beginneneu(const Logstand& geschrieben) {
    if (!eigenes_) return std::nullopt;
    journal_.close();
    intakt_ = false;
    nummer_ = 0;
    try {
        legean(kopfvon(geschrieben), {});
    } catch (const EAFehler& fehler) {
        return ungeschuetzt(fehler);
    }
    return std::nullopt;
}

void Journal::beende() {
    if (!eigenes_) return;
    const QString ordner = QFileInfo(datei_).absolutePath();
    // The log file's new entry first, then the journal may go.
    ordneraufplatte(ordner);
    journal_.close();
    eigenes_ = false;
    errno = 0;
    if (!QFile::remove(datei_)) throw systemfehler(datei_);
    ordneraufplatte(ordner);
}
