/*
 * Checks a typed QSO before it is stored and answers with a code, which pruefmeldung turns into
 * its message and the entry field to point at. pruefefelder runs the tests in a fixed order and
 * returns at the first that fails: empty fields (11 to 17), field lengths (21 to 26), a date
 * before 2004 (2), an unknown district (1), and a district already logged on that band and mode
 * (3). The answer OK skips every test. pruefeqso only gathers loose fields into a Felder.
 */
#include "check/pruefung.h"

#include "check/ldkbekannt.h"
#include "log/felder.h"
#include "log/kreisqsos.h"
#include "log/qsoliste.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<Pruefmeldung, 15> meldungen = {{
    {1, u"LDK unbekannt", Eingabefeld::eldk},
    {2, u"Datum vor 01.01.2004", Eingabefeld::edatum},
    {3, u"LDK bereits auf Band/Mode", Eingabefeld::eldk},
    {11, u"kein Call angegeben", Eingabefeld::ecall},
    {12, u"kein LDK angegeben", Eingabefeld::eldk},
    {13, u"kein Datum angegeben", Eingabefeld::edatum},
    {14, u"keine Zeit angegeben", Eingabefeld::ezeit},
    {15, u"kein Band angegeben", Eingabefeld::eband},
    {16, u"kein Mode angegeben", Eingabefeld::emode},
    {17, u"kein QTH angegeben", Eingabefeld::estandort},
    {21, u"Call nicht ok", Eingabefeld::ecall},
    {23, u"Datum nicht ok", Eingabefeld::edatum},
    {24, u"Zeit nicht ok", Eingabefeld::ezeit},
    {25, u"Band nicht ok", Eingabefeld::eband},
    {26, u"Mode nicht ok", Eingabefeld::emode},
}};

int leercode(const Felder& e) {
    // Only a text of length 0 is empty; blanks are a value.
    if (e.call.isEmpty()) return 11;
    if (e.ldk.isEmpty()) return 12;
    if (e.datum.isEmpty()) return 13;
    if (e.zeit.isEmpty()) return 14;
    if (e.band.isEmpty()) return 15;
    if (e.mode.isEmpty()) return 16;
    if (e.standort.isEmpty()) return 17;
    return 0;
}

// Runs only after leercode, so no field is empty here; ldk and standort get no length test. A call
// of 3 characters, such as DL1, gives 21.
int laengencode(const Felder& e) {
    if (e.call.size() < 4) return 21;
    if (e.datum.size() != 10) return 23;
    if (e.zeit.size() != 5) return 24;
    if (e.band.size() < 3) return 25;
    if (e.mode.size() < 2) return 26;
    return 0;
}

// The year is compared as text, by character code and without any locale:
// a year that begins with "2" and a letter is not before 2004.
bool vor2004(const QString& datum) {
    // Relies on the 10 characters that laengencode demands: the year starts at position 6, so
    // 15.03.2003 gives 2003 and code 2.
    return QStringView(datum).mid(6, 4).compare(u"2004", Qt::CaseSensitive) < 0;
}

}  // namespace

const Pruefmeldung* pruefmeldung(int code) {
    const auto zeile = std::find_if(meldungen.begin(), meldungen.end(),
                                    [code](const Pruefmeldung& m) { return m.code == code; });
    return zeile == meldungen.end() ? nullptr : &*zeile;
}

int pruefefelder(const Felder& eingabe, const QString& B1, const QsoListe& qsos,
                 const Kreisliste& ldkliste) {
    // A change confirmed with "OK" is stored as typed.
    if (B1 == u"OK") return 0;
    if (const int code = leercode(eingabe)) return code;
    if (const int code = laengencode(eingabe)) return code;
    if (vor2004(eingabe.datum)) return 2;
    if (!ldkbekannt(ldkliste, eingabe.ldk)) return 1;
    // Any result of 0 or more from erstesqso gives code 3.
    if (erstesqso(qsos, eingabe.ldk, eingabe.band, eingabe.mode) >= 0) return 3;
    return 0;
}

int pruefeqso(const QString& call, const QString& ldk, const QString& datum, const QString& zeit,
              const QString& band, const QString& mode, const QString& standort, const QString& B1,
              const QsoListe& qsos, const Kreisliste& ldkliste) {
    return pruefefelder({call, ldk, standort, datum, zeit, band, mode}, B1, qsos, ldkliste);
}
