#pragma once

#include "log/felder.h"

#include <QString>
#include <QStringList>

class Kreisliste;
class QsoListe;

// The entry fields that a check result points to, numbered as their fields.
enum class Eingabefeld { ecall = Feldnummer::call, eldk, estandort, edatum, ezeit, eband, emode };
static_assert(static_cast<int>(Eingabefeld::emode) == Feldnummer::mode);

struct Pruefmeldung {
    int code;
    const char16_t* text;
    Eingabefeld feld;
};

// The row of a check result code; nullptr for 0 and for codes not in the table.
const Pruefmeldung* pruefmeldung(int code);

// 0 when the entry may be stored, else the code of the first failed test.
int pruefefelder(const Felder& eingabe, const QString& B1, const QsoListe& qsos,
                 const Kreisliste& ldkliste);
// The same with the fields one by one.
int pruefeqso(const QString& call, const QString& ldk, const QString& datum, const QString& zeit,
              const QString& band, const QString& mode, const QString& standort, const QString& B1,
              const QsoListe& qsos, const Kreisliste& ldkliste);
