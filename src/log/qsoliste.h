#pragma once

#include "log/felder.h"
#include "log/stueckliste.h"
#include "log/tqso.h"
#include "log/wertvorrat.h"

#include <QStringView>
#include <array>

// The numbers of a QSO's seven texts in the vorrat, in the order of Felder,
// and its qsonummer.
struct Qsokennungen {
    std::array<Wertvorrat::Kennung, Feldnummer::anzahl> feld{};
    qint32 qsonummer = 0;
};

// The log in memory, oldest QSO at index 0. Read, Overwrite and Remove raise
// the range error for an index outside the list and then change nothing.
// A QSO is held as the numbers of its texts; read builds the texts, feld
// shows one without a copy.
class QsoListe {
  public:
    static constexpr int felder = Feldnummer::anzahl;

    int count() const { return static_cast<int>(qsos_.size()); }
    TQSO read(int i) const;
    void append(Felder felder);
    void overwrite(int i, const Felder& felder);
    void remove(int i);
    // Appends all QSOs of the other list, which is left empty.
    void append(QsoListe&& weitere);

    // Field f of QSO i (0: call ... 6: mode), valid while the list lives;
    // unchecked, for loops over the whole list.
    QStringView feld(int i, int f) const { return werte_.text(kennung(i, f)); }
    Wertvorrat::Kennung kennung(int i, int f) const {
        return qsos_[i].feld[static_cast<size_t>(f)];
    }
    const Wertvorrat& werte() const { return werte_; }

    // For the reader: a QSO of texts that are already in the vorrat.
    Wertvorrat& vorrat() { return werte_; }
    void haengean(const Qsokennungen& qso) { qsos_.push_back(qso); }

  private:
    void pruefeindex(int i) const;
    Qsokennungen kennungen(const Felder& f);

    Wertvorrat werte_;
    Stueckliste<Qsokennungen> qsos_;
};
