#include "check/pruefung.h"

#include "files/ldkliste.h"
#include "log/qsoliste.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<Pruefmeldung, 15> meldungen = {{
    {1, u"LDK unbekannt", Feld::eldk},
    {2, u"Datum vor 01.01.2004", Feld::edatum},
    {3, u"LDK bereits auf Band/Mode", Feld::eldk},
    {11, u"kein Call angegeben", Feld::ecall},
    {12, u"kein LDK angegeben", Feld::eldk},
    {13, u"kein Datum angegeben", Feld::edatum},
    {14, u"keine Zeit angegeben", Feld::ezeit},
    {15, u"kein Band angegeben", Feld::eband},
    {16, u"kein Mode angegeben", Feld::emode},
    {17, u"kein QTH angegeben", Feld::estandort},
    {21, u"Call nicht ok", Feld::ecall},
    {23, u"Datum nicht ok", Feld::edatum},
    {24, u"Zeit nicht ok", Feld::ezeit},
    {25, u"Band nicht ok", Feld::eband},
    {26, u"Mode nicht ok", Feld::emode},
}};

int leercode(const QString& call, const QString& ldk, const QString& datum, const QString& zeit,
             const QString& band, const QString& mode, const QString& standort) {
    // Only a text of length 0 is empty; blanks are a value.
    if (call.isEmpty()) return 11;
    if (ldk.isEmpty()) return 12;
    if (datum.isEmpty()) return 13;
    if (zeit.isEmpty()) return 14;
    if (band.isEmpty()) return 15;
    if (mode.isEmpty()) return 16;
    if (standort.isEmpty()) return 17;
    return 0;
}

int laengencode(const QString& call, const QString& datum, const QString& zeit, const QString& band,
                const QString& mode) {
    if (call.size() < 4) return 21;
    if (datum.size() != 10) return 23;
    if (zeit.size() != 5) return 24;
    if (band.size() < 3) return 25;
    if (mode.size() < 2) return 26;
    return 0;
}

// The year is compared as text, by character code and without any locale:
// a year that begins with "2" and a letter is not before 2004.
bool vor2004(const QString& datum) {
    return QStringView(datum).mid(6, 4).compare(u"2004", Qt::CaseSensitive) < 0;
}

bool schongearbeitet(const QsoListe& qsos, const QString& ldk, const QString& band,
                     const QString& mode) {
    for (int i = 0; i < qsos.count(); ++i) {
        const TQSO& q = qsos.read(i);
        if (q.ldk == ldk && q.band == band && q.mode == mode) return true;
    }
    return false;
}

}  // namespace

const Pruefmeldung* pruefmeldung(int code) {
    const auto zeile = std::find_if(meldungen.begin(), meldungen.end(),
                                    [code](const Pruefmeldung& m) { return m.code == code; });
    return zeile == meldungen.end() ? nullptr : &*zeile;
}

int pruefeqso(const QString& call, const QString& ldk, const QString& datum, const QString& zeit,
              const QString& band, const QString& mode, const QString& standort, const QString& B1,
              const QsoListe& qsos, const QStringList& ldkliste) {
    // A change confirmed with "OK" is stored as typed.
    if (B1 == u"OK") return 0;
    if (const int code = leercode(call, ldk, datum, zeit, band, mode, standort)) return code;
    if (const int code = laengencode(call, datum, zeit, band, mode)) return code;
    if (vor2004(datum)) return 2;
    if (!ldkbekannt(ldkliste, ldk)) return 1;
    if (schongearbeitet(qsos, ldk, band, mode)) return 3;
    return 0;
}
