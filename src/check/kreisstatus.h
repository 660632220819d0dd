#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Kreisindex;
class Kreisliste;

// What a QSO with the typed district, band and mode would bring to the
// award, told while the entry is typed. It only informs: the check alone
// decides what a save does, and a "schon gearbeitet" here is the repeat it
// will refuse.

// neu: a new district, band or mode; wiederholung: the repeat.
enum class Statusart { neutral, neu, wiederholung };

struct Kreisstatus {
    QString text;  // empty for an empty code
    Statusart art = Statusart::neutral;

    bool operator==(const Kreisstatus&) const = default;
};

// Whether a text fits where it is shown. A list of bands or modes that does
// not is cut after its last item that fits, with "…".
using Passtpruefung = std::function<bool(const QString&)>;

// band and mode as the form shows them: empty or "-" is not chosen yet.
Kreisstatus kreisstatus(const QString& code, const QString& band, const QString& mode,
                        const Kreisliste& ldkliste, const Kreisindex& index,
                        const Passtpruefung& passt = {});
