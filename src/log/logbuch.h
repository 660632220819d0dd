#pragma once

#include "log/felder.h"
#include "log/qsoliste.h"
#include "log/tqso.h"

#include <QObject>
#include <functional>
#include <vector>

enum class Aenderung { neu, geaendert, geloescht };

// A change that the log has taken: the QSO now at index, or for a removal
// the QSO that was there; for an overwrite also the QSO it replaced, so that
// a listener that counts can take the old one off.
struct Logaenderung {
    Aenderung art = Aenderung::neu;
    int index = 0;
    TQSO qso;
    TQSO vorher;  // geaendert only

    bool operator==(const Logaenderung&) const = default;
};

// What must hold every change on the disk before anyone is told of it: the
// journal of the session. It returns once the changes are on the disk, or
// once it knows that they cannot be; the log keeps them either way.
using Logvermerk = std::function<void(const std::vector<Logaenderung>& aenderungen)>;

// The log of the session and the one way to change it. Every append,
// overwrite and remove goes through here: first into the list, then into
// the record (the journal), then to every listener of veraendert, in the
// order they connected. Reading the log tells nobody anything.
class Logbuch : public QObject {
    Q_OBJECT
  public:
    explicit Logbuch(QObject* parent = nullptr);

    const QsoListe& qsos() const { return qsos_; }
    int count() const { return qsos_.count(); }
    TQSO read(int i) const { return qsos_.read(i); }

    // As QsoListe's: an index outside the list raises the range error, and
    // then nobody hears anything.
    void append(const Felder& felder);
    void overwrite(int i, const Felder& felder);
    void remove(int i);
    // Many QSOs in one step, as an import brings them: recorded in one
    // write, then told to the listeners one QSO at a time, in order, each
    // once the whole batch is in the list.
    void append(const std::vector<Felder>& felder);
    // The last n QSOs in one step, as an import is taken back: recorded in
    // one write, then told one at a time, the last first. More than the log
    // holds raises the range error, and nothing changes.
    void entferneletzte(int n);

    // The start: takes the list that was read whole, and from now on the
    // record (none: the log is not recorded) hears of every change. The
    // listeners hear neugeladen.
    void uebernimm(QsoListe&& qsos, Logvermerk vermerk);

  signals:
    void veraendert(const Logaenderung& aenderung);
    // The whole list was replaced: a listener builds afresh from qsos().
    void neugeladen();

  private:
    void melde(const std::vector<Logaenderung>& aenderungen);

    QsoListe qsos_;
    Logvermerk vermerk_;
};
