#pragma once

#include "log/logbuch.h"
#include "log/qsoliste.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>
#include <functional>
#include <optional>

// The journal of a running session: one line of text per change of the log
// list, each written and put on the disk before the window shows the
// change. It begins with a head line that names the log file it applies to.
// Every line ends in a check value and a line end, so that a line torn off
// by a crash is told from one that came back damaged.

// The log file as it was read at start.
struct Journalkopf {
    bool vorhanden = false;  // false: there was no log file
    qint64 groesse = 0;
    qint64 sekunden = 0;  // time of its last change
    qint64 nanosekunden = 0;
    quint64 streuwert = 0;  // of the bytes read

    // Whether the journal fits the log file read now: the same bytes. The
    // time is kept for the reader of the file; a copy of the log that only
    // changed its time still takes its journal.
    bool passtzu(const Journalkopf& jetzt) const {
        return vorhanden == jetzt.vorhanden && groesse == jetzt.groesse &&
               streuwert == jetzt.streuwert;
    }
};

// One change of the list: the QSO appended at index, the seven texts that
// index now holds, or the QSO that was removed from index.
struct Journaleintrag {
    Aenderung art = Aenderung::neu;
    int index = 0;
    TQSO qso;

    bool operator==(const Journaleintrag&) const = default;
};

QByteArray kopfzeile(const Journalkopf& kopf);
// nummer counts the records of a journal from 1.
QByteArray eintragzeile(int nummer, const Journaleintrag& eintrag);

// How much a journal may hold. A record is one change that the user made in
// the window, mostly some 150 bytes: a journal of 1 GiB holds more than five
// million of them, a change every two seconds day and night for four months,
// more than a run writes. Read at some hundred MB a second, it is replayed
// within seconds, and only one line at a time is in memory.
constexpr qint64 journalgrenze = qint64(1) << 30;
// A record of seven fields of the window's longest, 32767 characters each,
// takes some 2 MB, its texts percent-encoded; the bound leaves room for the
// longer texts that a log file may bring in.
constexpr qsizetype zeilengrenze = qsizetype(64) << 20;

enum class Kopfzustand {
    fehlt,        // empty, or the head line torn off
    beschaedigt,  // no head of ours
    gut
};

// Reads a journal line by line from its source. The check value at the end
// of a line tells it whole; a line end may be missing after it. A line that
// fails its check and has no line end, as the last one, was torn off while
// it was written; anything else that fails is damage.
class Journalleser {
  public:
    // Up to platz bytes into ziel: their number, 0 at the end; raises the
    // I/O error.
    using Quelle = std::function<qint64(char* ziel, qint64 platz)>;
    enum class Schluss {
        ende,         // every line was whole
        abgerissen,   // the last line torn off
        beschaedigt,  // a line that is no record of ours, or bytes after one
        zugross       // more than grenze bytes
    };

    explicit Journalleser(Quelle quelle, qint64 grenze = journalgrenze,
                          qsizetype zeilen = zeilengrenze);

    // The head line; first.
    Kopfzustand kopf(Journalkopf& kopf);
    // The next good record; none at the end or at the first that is not,
    // which schluss() then tells.
    std::optional<Journaleintrag> naechster();

    Schluss schluss() const { return schluss_; }
    // The number of good records read.
    int gelesen() const { return gelesen_; }
    // The bytes up to the end of the last good line, its line end included.
    qint64 gutelaenge() const { return gutelaenge_; }
    // Whether the last good line has its line end.
    bool zeilenende() const { return zeilenende_; }

  private:
    enum class Art { keine, sauber, fremd, abgerissen };
    struct Zeile {
        Art art = Art::keine;
        QByteArrayView text;
        bool ende = false;
    };

    Zeile zeile();
    bool nachladen();
    std::optional<QList<QByteArray>> worte(int anzahl);
    void schliesse(Schluss schluss);

    Quelle quelle_;
    const qint64 grenze_;
    const qsizetype zeilengrenze_;
    QByteArray puffer_;
    qsizetype anfang_ = 0;  // of the line at hand in the buffer
    qint64 vorpuffer_ = 0;  // bytes of the source before the buffer
    qint64 geladen_ = 0;    // bytes read from the source
    bool quelleleer_ = false;
    bool ueber_ = false;  // the source holds more than grenze
    bool danachschaden_ = false;
    Schluss schluss_ = Schluss::ende;
    int gelesen_ = 0;
    qint64 gutelaenge_ = 0;
    bool zeilenende_ = true;
};

// Applies one record. A record that does not fit the list (an index outside
// it, a QSO to remove that is not the one recorded) is not applied: false.
bool wendean(QsoListe& qsos, const Journaleintrag& eintrag);
