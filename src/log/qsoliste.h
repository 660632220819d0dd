#pragma once

#include "plattform/grossseiten.h"
#include "log/felder.h"
#include "log/tqso.h"

#include <vector>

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

  private:
    void pruefeindex(int i) const;

    std::vector<TQSO, Grossseiten<TQSO>> qsos_;
};
