#pragma once

#include "log/qsoliste.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// Whether field f of a QSO is a text, by its number in the list's vorrat;
// an empty text matches any. The award window's choice of a band or mode.
class Feldfilter {
  public:
    Feldfilter(const QsoListe& qsos, int feld, const QString& text)
        : feld_(feld), alle_(text.isEmpty()), k_(qsos.werte().finde(text)) {}
    bool passt(const QsoListe& qsos, int i) const {
        return alle_ || (k_ && qsos.kennung(i, feld_) == *k_);
    }

  private:
    int feld_;
    bool alle_;
    std::optional<Wertvorrat::Kennung> k_;
};

// The list indices of a district's QSOs, newest first by date and time
// (QSOs of one minute by their places in the list, the later first). An
// empty band or mode asks for any. Codes, bands and modes are whole texts,
// case counted, as the award table counts them.
//
// A walk over the list: the index of the entry knows only the first QSO of
// each pair, and a walk over a million QSOs, which compares numbers of the
// list's vorrat and no texts, is done before the user sees it.
std::vector<int> kreisqsos(const QsoListe& qsos, const QString& code, const QString& band,
                           const QString& mode);

// The list index of the first QSO from ab on with this district, band and
// mode, all three as whole texts, case counted; -1 where there is none.
// What the entry check calls a repeat, and how the entry's index finds a
// pair's next first QSO.
int erstesqso(const QsoListe& qsos, QStringView code, QStringView band, QStringView mode,
              int ab = 0);

// A date "dd.mm.yyyy" as the number yyyymmdd; 0 for a text of another form.
int datumszahl(QStringView datum);
