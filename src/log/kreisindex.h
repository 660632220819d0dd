#pragma once

#include "log/logbuch.h"
#include "log/qsoliste.h"

#include <QHash>
#include <QString>
#include <vector>

// One band-mode pair of a district: how many QSOs of the log carry it and
// the list index of the oldest of them.
struct Kreispaar {
    QString band;
    QString mode;
    int erster = 0;
    int anzahl = 0;

    bool operator==(const Kreispaar&) const = default;
};

// What the log holds of each district, by its code: the band-mode pairs and
// the first QSO of each, so that the entry can tell what a typed code would
// bring without a walk over the log. Codes, bands and modes are whole texts,
// case counted, as the repeat test compares them.
//
// It is built once from the whole list and then told of each change, after
// the list has taken it. The list must outlive the index: the first QSO of a
// pair is read from it, and only when that QSO goes is the list searched for
// the next one.
class Kreisindex {
  public:
    explicit Kreisindex(const QsoListe& qsos) : qsos_(qsos) {}

    void baue();
    void aendere(const Logaenderung& aenderung);

    // The pairs of a district in the order they were first met; none for a
    // code that no QSO carries.
    const std::vector<Kreispaar>& paare(const QString& code) const;
    const QsoListe& qsos() const { return qsos_; }

  private:
    void nimm(const TQSO& qso, int index);
    void gib(const TQSO& qso, int war, int ab);
    int naechster(const QString& ldk, const Kreispaar& paar, int ab) const;

    const QsoListe& qsos_;
    QHash<QString, std::vector<Kreispaar>> kreise_;
};
