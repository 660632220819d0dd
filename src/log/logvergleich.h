#pragma once

#include "log/qsoliste.h"

#include <functional>
#include <vector>

// The one change between the log as last seen and as it is now, for a view
// that hears only that the log may have changed, and that wants the change
// itself: the district, band and mode of the QSO that came, went or was
// overwritten, and those it had before. It keeps the numbers of those three
// texts per QSO; a text stays in the log list's vorrat while the list lives,
// so a former QSO's texts are still there to be told.
class Logvergleich {
  public:
    using Melder = std::function<void(Aenderung art, const TQSO& qso, const TQSO* alt)>;

    // The log as it is now.
    void merke(const QsoListe& qsos);
    // Tells the change since the last look, if any, and looks anew; false
    // when the log changed by more than one QSO.
    bool folge(const QsoListe& qsos, const Melder& melde);

  private:
    struct Spur {
        Wertvorrat::Kennung ldk;
        Wertvorrat::Kennung band;
        Wertvorrat::Kennung mode;
        bool operator==(const Spur&) const = default;
    };
    static Spur spur(const QsoListe& qsos, int i);
    static TQSO qso(const QsoListe& qsos, const Spur& s);
    bool folgeeinem(const QsoListe& qsos, const Melder& melde);

    std::vector<Spur> spuren_;
};
