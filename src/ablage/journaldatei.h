#pragma once

#include "ablage/journal.h"
#include "adif/adifdatei.h"
#include "log/fehler.h"
#include "log/meldung.h"
#include "plattform/lesen.h"

#include <QFile>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The journal file of the session beside the log file. Every change that
// the log list takes is in it, on the disk, before the window shows it; a
// run that ends normally removes it once the log file holds the list, so a
// journal found at start is one of a run that crashed.
class Journal {
  public:
    Journal(QString journaldatei, QString logdatei);
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // At start, after the log file was read into the list: replays a
    // journal that a crashed run left, when it fits the log file as read;
    // sets one aside that does not. Then opens the journal of this run,
    // which the log hands every further change. Returns what the user must
    // be told.
    std::vector<Meldung> beginne(QsoListe& qsos, const Logstand& gelesen);

    // The changes, in one write, on the disk when it returns: the log's
    // Logvermerk. Once a write fails, the journal takes nothing more, and
    // beiausfall is told.
    void vermerke(const std::vector<Logaenderung>& aenderungen);

    // Called once, at the first change that can no longer be written.
    void beiausfall(std::function<void(const Meldung&)> melder) { melder_ = std::move(melder); }

    // Every change of this run is on the disk.
    bool intakt() const { return eigenes_ && intakt_; }

    const QString& datei() const { return datei_; }

    // Once the log file holds the list for good: the journal is no longer
    // needed. Raises the I/O error.
    void beende();

    // The log file holds the list now, but the run goes on, as after a
    // checkpoint of the session: the journal begins anew with the head of
    // that file, so that a crash later replays onto it only what came
    // after. When that fails, the run is no longer protected, and the
    // message says so.
    std::optional<Meldung> beginneneu(const Logstand& geschrieben);

  private:
    // How the run goes on from the journal that was found.
    struct Weiter {
        enum class Weg {
            keiner,   // this run has none
            neu,      // a new one
            weiter,   // the one found, from its good records on
            beiseite  // the one found set aside, a new one with its good records
        };
        Weg weg = Weg::keiner;
        qint64 laenge = 0;  // of the good records, with the head
        int eintraege = 0;
        bool zeilenende = true;  // the last good record has its line end
        const char16_t* zusatz = u"";
    };

    Weiter lies(QsoListe& qsos, const Logstand& gelesen, std::vector<Meldung>& meldungen);
    Weiter uebernimm(QsoListe& qsos, const Logstand& gelesen, int fd,
                     std::vector<Meldung>& meldungen);
    void setzefort(const Weiter& weiter, const Journalkopf& jetzt, std::vector<Meldung>& meldungen);
    void schreibe(const QByteArray& bytes);
    void oeffne();
    void kuerze(qint64 laenge);
    void legean(const Journalkopf& kopf);
    void kopiere(const QString& von, qint64 laenge);
    QString legebeiseite(const char16_t* zusatz);
    QString ungeschuetztrest() const;
    Meldung wiederhergestellt(int n) const;
    Meldung ungeschuetzt(const EAFehler& fehler) const;
    Meldung unlesbar(const EAFehler& fehler) const;
    Meldung keinejournaldatei(plattform::Dateiart art) const;

    const QString datei_;
    const QString name_;
    const QString logname_;
    QFile journal_;
    int nummer_ = 0;
    int angewandt_ = 0;  // records of the journal found, applied so far
    bool eigenes_ = false;
    bool intakt_ = false;
    std::function<void(const Meldung&)> melder_;
};
