#include "sitzung/logsitzung.h"

#include "ablage/dateinamen.h"
#include "ablage/journaldatei.h"
#include "ablage/rettung.h"
#include "ablage/seitendateien.h"
#include "ablage/sicherung.h"
#include "datei/dateistand.h"
#include "datei/dateistreuwert.h"
#include "sitzung/nebenfaden.h"
#include "sitzung/startlesung.h"

#include <QDir>
#include <QMetaObject>

namespace {

bool hatfehler(const std::vector<Meldung>& meldungen) {
    for (const Meldung& meldung : meldungen)
        if (meldung.schwere == Schwere::fehler) return true;
    return false;
}

// Runs a step of the start; what it raised is told, and the start goes on.
template <class Schritt>
void versuche(std::vector<Meldung>& meldungen, Schritt&& schritt) {
    try {
        schritt();
    } catch (const Fehler& fehler) {
        meldungen.push_back(Meldung::aus(fehler));
    }
}

}  // namespace

Logsitzung::Logsitzung(const QString& journaldatei, QObject* parent) : Logbuch(parent) {
    if (journaldatei.isEmpty()) return;
    journal_ = std::make_unique<Journal>(journaldatei, dateinamen::logdatei());
    journal_->beiausfall([this](const Meldung& m) { emit meldet(m); });
}

Logsitzung::~Logsitzung() {
    // The copy's task tells this object, so it ends first. Only waited for:
    // a destructor must not raise what the task may have raised.
    if (kopieabbruch_) kopieabbruch_->store(true);
    if (kopie_.valid()) kopie_.wait();
}

void Logsitzung::sichereheute(const QDate& heute) {
    schneidekopieab();
    kopieabbruch_ = std::make_shared<std::atomic<bool>>(false);
    kopie_ = nebenfaden::dazu([this, abbruch = kopieabbruch_, gelesen = logstand_, heute] {
        const std::optional<Meldung> meldung = sicherung::sicherungsmeldung(
            dateinamen::logdatei(), gelesen, heute, [&abbruch] { return abbruch->load(); });
        if (meldung)
            QMetaObject::invokeMethod(
                this, [this, m = *meldung] { emit meldet(m); }, Qt::QueuedConnection);
    });
}

void Logsitzung::wartekopie() {
    if (kopie_.valid()) kopie_.get();
}

void Logsitzung::schneidekopieab() {
    if (kopieabbruch_) kopieabbruch_->store(true);
    wartekopie();
}

std::vector<Meldung> Logsitzung::starte(Startlesung& lesung) {
    std::vector<Meldung> meldungen;
    Kreisliste ldk;
    QsoListe qsos;
    Logstand gelesen;
    versuche(meldungen, [&] { ldk = lesung.ldkliste(); });
    versuche(meldungen, [&] { gelesen = lesung.log(qsos); });
    for (Meldung& m : beginne(std::move(ldk), std::move(qsos), gelesen))
        meldungen.push_back(std::move(m));
    versuche(meldungen, [&] {
        const QString log = dateinamen::logdatei();
        // Rescue files are looked for in the home folder only: the temporary
        // folder is shared by all, and its rescue files may be anyone's.
        seitendateien_ = ::seitendateien(log, {QDir::homePath()});
        const QString hinweis = seitenhinweis(log, seitendateien_);
        if (!hinweis.isEmpty()) meldungen.push_back({Schwere::hinweis, hinweis});
    });
    return meldungen;
}

std::vector<Meldung> Logsitzung::beginne(Kreisliste ldkliste, QsoListe qsos,
                                         const Logstand& gelesen) {
    ldkliste_ = std::move(ldkliste);
    logstand_ = gelesen;
    std::vector<Meldung> meldungen;
    if (journal_) meldungen = journal_->beginne(qsos, logstand_);
    Logvermerk vermerk;
    if (journal_) vermerk = [this](const std::vector<Logaenderung>& a) { journal_->vermerke(a); };
    uebernimm(std::move(qsos), std::move(vermerk));
    return meldungen;
}

// After a rewrite without error the file holds this run's log in our own
// form, so that a later end does not set it aside once more, and the
// journal goes on from that file: a crash later must not find a journal
// whose head names the file as it was at start.
std::vector<Meldung> Logsitzung::sichere() {
    schneidekopieab();
    const QString datei = dateinamen::logdatei();
    std::vector<Meldung> meldungen = schliesselog(qsos(), logstand_, datei, rettungsordner());
    if (hatfehler(meldungen)) return meldungen;
    logstand_.stand = Dateistand::von(datei);
    logstand_.vollstaendig = true;
    logstand_.eigeneform = true;
    if (!journal_) return meldungen;
    try {
        logstand_.streuwert = dateistreuwert(datei);
    } catch (const EAFehler& fehler) {
        meldungen.push_back(Meldung::aus(fehler));
        return meldungen;
    }
    // The run goes on unprotected: an error, as grave as at start.
    if (const auto meldung = journal_->beginneneu(logstand_)) meldungen.push_back(*meldung);
    return meldungen;
}

Logende Logsitzung::beende() {
    schneidekopieab();
    const bool haelt = journal_ && journal_->intakt();
    Logende ende = beendelog(qsos(), logstand_, dateinamen::logdatei(), rettungsordner(),
                             haelt ? journal_->datei() : QString());
    if (journal_ && ende.verbleib == Verbleib::logdatei) {
        try {
            journal_->beende();
        } catch (const EAFehler& fehler) {
            ende.meldungen.push_back(Meldung::aus(fehler));
        }
    }
    return ende;
}
