#pragma once

#include "log/felder.h"
#include "log/tqso.h"
#include "plattform/grossseiten.h"

#include <functional>
#include <vector>

// A change that the list has taken: the QSO now at index, or for a removal
// the QSO that was there.
enum class Aenderung { neu, geaendert, geloescht };
using Listenbeobachter = std::function<void(Aenderung, int index, const TQSO& qso)>;

// The log in memory, oldest QSO at index 0. Read, Overwrite and Remove raise
// the range error for an index outside the list and then change nothing.
class QsoListe {
  public:
    int count() const { return static_cast<int>(qsos_.size()); }
    const TQSO& read(int i) const;
    void append(Felder felder);
    void overwrite(int i, const Felder& felder);
    void remove(int i);
    // Appends all QSOs of the other list, which is left empty.
    void append(QsoListe&& weitere);

    void reserve(int n) { qsos_.reserve(static_cast<size_t>(n)); }

    // Told of every append, overwrite and remove of one QSO, after the list
    // has taken it; not of the bulk append of a reading. Goes with the list
    // when it is moved.
    void beobachte(Listenbeobachter beobachter) { beobachter_ = std::move(beobachter); }

  private:
    void pruefeindex(int i) const;

    std::vector<TQSO, Grossseiten<TQSO>> qsos_;
    Listenbeobachter beobachter_;
};
