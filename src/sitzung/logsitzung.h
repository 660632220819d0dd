#pragma once

#include "ablage/seitendateien.h"
#include "adif/adifdatei.h"
#include "log/kreisliste.h"
#include "log/logbuch.h"
#include "log/meldung.h"
#include "sitzung/logende.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <atomic>
#include <future>
#include <memory>
#include <vector>

class Journal;
class Startlesung;

// One run of the program on the log file: the log with the district list,
// what start-up found of the log file, and the journal that keeps every
// change of the run on the disk. It runs the start, the checkpoints and the
// end of the run, and hands back what the user must be told; showing it is
// the window's part.
class Logsitzung : public Logbuch {
    Q_OBJECT
  public:
    // journaldatei empty: the run is not journalled.
    explicit Logsitzung(const QString& journaldatei = QString(), QObject* parent = nullptr);
    ~Logsitzung() override;

    const Kreisliste& ldkliste() const { return ldkliste_; }
    const Logstand& logstand() const { return logstand_; }
    // The files of ours that the start found and named, which may hold QSOs
    // the log lacks.
    const Seitendateien& seitendateien() const { return seitendateien_; }

    // District list, then log, then the journal of a crashed run; each file
    // only when it is there. An error in one file keeps nothing else from
    // happening: after a district list that cannot be read the log is
    // still read, and the QSOs read before an error in the log are kept.
    // Last, a word on files of ours that may hold QSOs the log lacks.
    std::vector<Meldung> starte(Startlesung& lesung);
    // The start from what was read already, without the word on other
    // files: the journal of a crashed run replayed onto the log, this
    // run's journal begun.
    std::vector<Meldung> beginne(Kreisliste ldkliste, QsoListe qsos, const Logstand& gelesen);

    // After the start: the day's copy of the log file as the start read it,
    // made beside the window, so that a big log costs the start nothing; a
    // failure is told through meldet, as a warning, on this object's
    // thread. Every rewrite of the log file first cuts the copy off, which
    // then leaves nothing: the copy must hold the file as read, and the end
    // must not wait for a slow disk. The next start makes it then.
    void sichereheute(const QDate& heute);
    // Waits until the day's copy is done; what it has to tell is then on its
    // way to meldet.
    void wartekopie();

    // A checkpoint, as the desktop session asks for one: the log file is
    // rewritten, and the run goes on from it.
    std::vector<Meldung> sichere();

    // The end: the log file rewritten from the list, and once it holds the
    // list, the journal removed. When the list went nowhere, the journal
    // keeps the run's changes for the next start.
    Logende beende();

  signals:
    // Something the user must know that came up between two actions, such
    // as a journal that can no longer be written.
    void meldet(const Meldung& meldung);

  private:
    Kreisliste ldkliste_;
    Logstand logstand_;
    Seitendateien seitendateien_;
    std::unique_ptr<Journal> journal_;
    std::shared_ptr<std::atomic<bool>> kopieabbruch_;
    std::future<void> kopie_;

    void schneidekopieab();
};
