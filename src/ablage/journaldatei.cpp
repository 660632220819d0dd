#include "ablage/journaldatei.h"

#include "datei/lesedatei.h"
#include "datei/neuedatei.h"
#include "datei/systemfehler.h"
#include "plattform/aufplatte.h"
#include "plattform/lesen.h"

#include <stdio.h>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {

// "wurde 1 Änderung", "wurden 3 Änderungen".
QString wurden(int n) {
    if (n == 0) return QStringLiteral("wurde keine Änderung");
    if (n == 1) return QStringLiteral("wurde 1 Änderung");
    return QStringLiteral("wurden %1 Änderungen").arg(n);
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

const QString abgestuerzt = QStringLiteral("Der letzte Lauf wurde nicht regulär beendet. ");

}  // namespace

Journal::Journal(QString journaldatei, QString logdatei)
    : datei_(std::move(journaldatei)),
      name_(QFileInfo(datei_).fileName()),
      logname_(QFileInfo(logdatei).fileName()),
      journal_(datei_) {}

// Reading and writing fail apart: a journal that cannot be read is left as
// it is, one that cannot be written leaves the run without one.
std::vector<Meldung> Journal::beginne(QsoListe& qsos, const Logstand& gelesen) {
    std::vector<Meldung> meldungen;
    Weiter weiter;
    try {
        weiter = lies(qsos, gelesen, meldungen);
    } catch (const EAFehler& fehler) {
        meldungen.push_back(unlesbar(fehler));
        return meldungen;
    }
    if (weiter.weg == Weiter::Weg::keiner) return meldungen;
    try {
        setzefort(weiter, kopfvon(gelesen), meldungen);
    } catch (const EAFehler& fehler) {
        meldungen.push_back(ungeschuetzt(fehler));
        return meldungen;
    }
    return meldungen;
}

// Only a plain file under the journal's name is read, and none through a
// link: a named pipe would hold the start up, a device never end, and a
// link would lead the writes of this run into another file.
Journal::Weiter Journal::lies(QsoListe& qsos, const Logstand& gelesen,
                              std::vector<Meldung>& meldungen) {
    errno = 0;
    plattform::Dateiart art = plattform::Dateiart::anderes;
    const int fd = plattform::oeffnezumlesen(datei_, art, false);
    if (fd < 0 && errno == ENOENT) return {Weiter::Weg::neu};
    if (fd < 0 && (art == plattform::Dateiart::datei || art == plattform::Dateiart::anderes))
        throw systemfehler(datei_);
    const Deskriptor halter(fd);
    if (art != plattform::Dateiart::datei) {
        meldungen.push_back(keinejournaldatei(art));
        return {Weiter::Weg::keiner};
    }
    return uebernimm(qsos, gelesen, fd, meldungen);
}

// A journal found at start is one of a run that did not end normally. Its
// records are applied as they are read.
Journal::Weiter Journal::uebernimm(QsoListe& qsos, const Logstand& gelesen, int fd,
                                   std::vector<Meldung>& meldungen) {
    Journalleser leser([this, fd](char* ziel, qint64 platz) {
        errno = 0;
        const qint64 n = plattform::lies(fd, ziel, platz);
        if (n < 0) throw systemfehler(datei_);
        return n;
    });
    Journalkopf kopf;
    switch (leser.kopf(kopf)) {
        case Kopfzustand::fehlt:
            // Torn off before its head was on the disk: it holds no change.
            return {Weiter::Weg::neu};
        case Kopfzustand::beschaedigt:
            meldungen.push_back(
                {Schwere::fehler,
                 abgestuerzt + QStringLiteral("Sein Journal „%1“ ist beschädigt; es wurde "
                                              "nichts daraus übernommen.")
                                   .arg(name_)});
            return {Weiter::Weg::beiseite, 0, 0, true, u"-beschaedigt"};
        case Kopfzustand::gut:
            break;
    }
    if (!gelesen.vollstaendig || !kopf.passtzu(kopfvon(gelesen))) {
        meldungen.push_back(
            {Schwere::fehler,
             abgestuerzt + QStringLiteral("Sein Journal „%1“ gehört nicht zu „%2“, wie die Datei "
                                          "jetzt ist (sie wurde seitdem anders geändert oder "
                                          "nicht ganz gelesen); es wurde nichts daraus "
                                          "übernommen.")
                               .arg(name_, logname_)});
        return {Weiter::Weg::beiseite, 0, 0, true, u"-passt-nicht"};
    }
    Weiter weiter{Weiter::Weg::weiter, leser.gutelaenge(), 0, leser.zeilenende()};
    bool passt = true;
    while (const auto eintrag = leser.naechster()) {
        passt = wendean(qsos, *eintrag);
        if (!passt) break;
        weiter = {Weiter::Weg::weiter, leser.gutelaenge(), weiter.eintraege + 1,
                  leser.zeilenende()};
        angewandt_ = weiter.eintraege;
    }
    const Journalleser::Schluss schluss = leser.schluss();
    if (passt &&
        (schluss == Journalleser::Schluss::ende || schluss == Journalleser::Schluss::abgerissen)) {
        if (weiter.eintraege > 0) meldungen.push_back(wiederhergestellt(weiter.eintraege));
        return weiter;
    }
    meldungen.push_back(
        {Schwere::fehler,
         passt && schluss == Journalleser::Schluss::zugross
             ? abgestuerzt + QStringLiteral("Sein Journal „%1“ ist größer als %2 MB, mehr "
                                            "als ein Lauf schreibt; aus dem Teil davor "
                                            "%3 wiederhergestellt, der Rest wurde nicht "
                                            "übernommen.")
                                 .arg(name_)
                                 .arg(journalgrenze >> 20)
                                 .arg(wurden(weiter.eintraege))
             : abgestuerzt + QStringLiteral("Aus dem Journal „%1“ %2 wiederhergestellt; "
                                            "sein Eintrag %3 ist beschädigt, er und alle "
                                            "danach wurden nicht übernommen.")
                                 .arg(name_, wurden(weiter.eintraege))
                                 .arg(weiter.eintraege + 1)});
    weiter.weg = Weiter::Weg::beiseite;
    weiter.zusatz = u"-beschaedigt";
    return weiter;
}

Meldung Journal::wiederhergestellt(int n) const {
    const QString text =
        n == 1 ? QStringLiteral(
                     "Aus dem Journal „%1“ %2 wiederhergestellt; sie steht in der Liste "
                     "und kommt beim Beenden in „%3“.")
               : QStringLiteral(
                     "Aus dem Journal „%1“ %2 wiederhergestellt; sie stehen in der "
                     "Liste und kommen beim Beenden in „%3“.");
    return {Schwere::hinweis, abgestuerzt + text.arg(name_, wurden(n), logname_)};
}

// A journal that was found goes on where its good records end; one that is
// set aside is kept as it is, and the user told where, and this run's
// journal begins with what was taken over from it.
void Journal::setzefort(const Weiter& weiter, const Journalkopf& jetzt,
                        std::vector<Meldung>& meldungen) {
    switch (weiter.weg) {
        case Weiter::Weg::keiner:
            return;
        case Weiter::Weg::neu:
            return legean(jetzt);
        case Weiter::Weg::weiter:
            oeffne();
            kuerze(weiter.laenge);
            break;
        case Weiter::Weg::beiseite: {
            const QString weg = legebeiseite(weiter.zusatz);
            meldungen.back().text +=
                QStringLiteral(" Es liegt unverändert als „%1“ im Ordner.").arg(ort(weg));
            if (weiter.laenge == 0) return legean(jetzt);
            oeffne();
            kuerze(0);
            kopiere(weg, weiter.laenge);
            break;
        }
    }
    // A last record without its line end gets it before the next one.
    schreibe(weiter.zeilenende ? QByteArray() : QByteArray("\n"));
    ordneraufplatte(QFileInfo(datei_).absolutePath());
    nummer_ = weiter.eintraege;
    intakt_ = true;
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
    errno = 0;
    if (plattform::datenaufplatte(journal_.handle()) != 0) throw systemfehler(datei_);
}

// Never through a link, and only a plain file: what stands under the name
// now may not be what was read a moment ago.
void Journal::oeffne() {
    errno = 0;
    plattform::Dateiart art = plattform::Dateiart::anderes;
    const int fd = plattform::oeffnezumschreiben(datei_, art);
    if (fd < 0 && art == plattform::Dateiart::anderes) throw systemfehler(datei_);
    if (fd < 0 || art != plattform::Dateiart::datei) {
        const int code = fd < 0 ? errno : art == plattform::Dateiart::ordner ? EISDIR : ENXIO;
        if (fd >= 0) plattform::schliesse(fd);
        throw EAFehler(code, keinedatei(name_, art));
    }
    if (!journal_.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::AutoCloseHandle)) {
        plattform::schliesse(fd);
        throw EAFehler::ausSystemcode(EIO, datei_);
    }
    eigenes_ = true;
}

void Journal::kuerze(qint64 laenge) {
    errno = 0;
    if (!journal_.resize(laenge) || !journal_.seek(laenge)) throw systemfehler(datei_);
}

// The head first, on the disk with its entry in the folder, so that a
// record never stands in a journal without it.
void Journal::legean(const Journalkopf& kopf) {
    oeffne();
    kuerze(0);
    schreibe(kopfzeile(kopf));
    ordneraufplatte(QFileInfo(datei_).absolutePath());
    nummer_ = 0;
    intakt_ = true;
}

// The good lines of the journal set aside, as they were.
void Journal::kopiere(const QString& von, qint64 laenge) {
    errno = 0;
    plattform::Dateiart art = plattform::Dateiart::anderes;
    const int fd = plattform::oeffnezumlesen(von, art, false);
    if (fd < 0) throw systemfehler(von);
    const Deskriptor halter(fd);
    if (art != plattform::Dateiart::datei) throw EAFehler(ENXIO, keinedatei(von, art));
    QByteArray stueck(qMin<qint64>(laenge, 1 << 20), Qt::Uninitialized);
    for (qint64 rest = laenge; rest > 0;) {
        errno = 0;
        const qint64 n = plattform::lies(fd, stueck.data(), qMin<qint64>(rest, stueck.size()));
        if (n <= 0) throw n < 0 ? systemfehler(von) : EAFehler::ausSystemcode(EIO, von);
        errno = 0;
        if (journal_.write(stueck.constData(), n) != n) throw systemfehler(datei_);
        rest -= n;
    }
}

// Renamed, not copied: the journal stays whole even on a full disk.
QString Journal::legebeiseite(const char16_t* zusatz) {
    const QFileInfo info(datei_);
    return benennefrei(datei_, info.absolutePath(),
                       info.completeBaseName() + QString::fromUtf16(zusatz), info.suffix());
}

QString Journal::ungeschuetztrest() const {
    return QStringLiteral(
               " Dieser Lauf ist nicht gegen einen Absturz geschützt. Was ab jetzt eingetragen, "
               "geändert oder gelöscht wird, steht erst beim Beenden in „%1“.")
        .arg(logname_);
}

Meldung Journal::ungeschuetzt(const EAFehler& fehler) const {
    return {Schwere::fehler,
            QStringLiteral("%1. Das Journal „%2“ kann nicht geschrieben werden:")
                    .arg(fehler.text(), name_) +
                ungeschuetztrest(),
            fehler.systemcode()};
}

// It may hold changes that the log lacks: it stays as it is, for the user
// to free it.
Meldung Journal::unlesbar(const EAFehler& fehler) const {
    const QString uebernommen =
        angewandt_ == 0
            ? QStringLiteral("nichts daraus wurde übernommen")
            : QStringLiteral("bis zu dieser Stelle %1 daraus wiederhergestellt, der Rest nicht")
                  .arg(wurden(angewandt_));
    return {Schwere::fehler,
            QStringLiteral("%1. Das Journal „%2“ eines Laufs, der nicht regulär beendet wurde, "
                           "kann nicht gelesen werden; es bleibt unverändert liegen, und %3.")
                    .arg(fehler.text(), name_, uebernommen) +
                ungeschuetztrest() +
                QStringLiteral(" Bitte geben Sie „%1“ zum Lesen und Schreiben frei und starten "
                               "Sie das Programm neu; dann wird es übernommen.")
                    .arg(name_),
            fehler.systemcode()};
}

Meldung Journal::keinejournaldatei(plattform::Dateiart art) const {
    return {Schwere::fehler,
            QStringLiteral("Das Journal ") + keinedatei(name_, art) +
                QStringLiteral("; es wird weder gelesen noch beschrieben.") + ungeschuetztrest() +
                QStringLiteral(" Bitte entfernen Sie „%1“ aus dem Ordner; der nächste "
                               "Start legt dann ein neues Journal an.")
                    .arg(name_)};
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
        legean(kopfvon(geschrieben));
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
