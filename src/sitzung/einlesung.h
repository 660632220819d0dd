#pragma once

#include "log/felder.h"

#include <QObject>
#include <vector>

class Logbuch;

// One import: the QSOs of another file taken into the log in one step, and
// the way to take exactly them out again, for as long as nothing else has
// changed the log. Both steps go through the log as any change does, so
// each is in the journal before anyone is told of it.
class Einlesung : public QObject {
    Q_OBJECT
  public:
    // Appends the QSOs, in their order.
    Einlesung(Logbuch& log, const std::vector<Felder>& qsos, QObject* parent = nullptr);

    int anzahl() const { return anzahl_; }
    bool umkehrbar() const { return umkehrbar_; }

    // Takes the imported QSOs out again; false, and the log stays as it is,
    // when something else has changed it since or it was undone already.
    bool rueckgaengig();

  signals:
    // Once, when the import can no longer be taken back.
    void verfallen();

  private:
    void verfalle();

    Logbuch& log_;
    int anzahl_ = 0;
    bool umkehrbar_ = false;
    bool eigenes_ = false;  // the change heard is this import's own
};
