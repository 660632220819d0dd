#include "log/eingabemodus.h"

Ansicht ansicht(const QString& modus) {
    if (modus == u"aendern")
        return {QStringLiteral("Ändern eines QSO"), QStringLiteral("OK"), true, true};
    if (modus == u"suchen")
        return {QStringLiteral("QSO suchen"), QStringLiteral("suchen"), false, false};
    return {QStringLiteral("Neueintrag eines QSOs"), QStringLiteral("Speichern"), true, false};
}

QString modusnachb1(const QString& modus) {
    return modus == u"aendern" || modus == u"suchen" ? QString() : QStringLiteral("speichern");
}

bool mitspeichern(const QString& B1, const QString& modus) {
    return (B1 == u"Speichern" || B1 == u"OK") && modus != u"suchen";
}

Fokusziel fokusnach(const QString& modus, const QString& B1) {
    if (modus == u"loeschen" || (modus.isEmpty() && B1 == u"suchen")) return Fokusziel::grid;
    if (modus == u"aendern" || modus == u"suchen" || mitspeichern(B1, modus))
        return Fokusziel::ecall;
    return Fokusziel::bleibt;
}
