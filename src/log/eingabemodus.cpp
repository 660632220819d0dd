/*
 * Maps each entry mode to its own text, to its view of the entry area and to the mode after the
 * main button. mitspeichern decides from the button caption and the mode whether a rebuild stores
 * the entry.
 */
#include "log/eingabemodus.h"

QString modustext(Modus modus) {
    switch (modus) {
        case Modus::speichern:
            return QStringLiteral("speichern");
        case Modus::aendern:
            return QStringLiteral("aendern");
        case Modus::suchen:
            return QStringLiteral("suchen");
        case Modus::loeschen:
            return QStringLiteral("loeschen");
        // A new entry has no text of its own, so it falls through to the empty string.
        case Modus::neu:
            break;
    }
    return QString();
}

Ansicht ansicht(Modus modus) {
    if (modus == Modus::aendern)
        return {QStringLiteral("Ändern eines QSO"), QStringLiteral("OK"), true, true};
    if (modus == Modus::suchen)
        return {QStringLiteral("QSO suchen"), QStringLiteral("suchen"), false, false};
    return {QStringLiteral("Neueintrag eines QSOs"), QStringLiteral("Speichern"), true, false};
}

Modus modusnachb1(Modus modus) {
    return modus == Modus::aendern || modus == Modus::suchen ? Modus::neu : Modus::speichern;
}

bool mitspeichern(const QString& B1, Modus modus) {
    return (B1 == u"Speichern" || B1 == u"OK") && modus != Modus::suchen;
}
