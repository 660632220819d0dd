/*
 * Builds the status line for a typed district, band and mode from the district list and the index
 * of worked pairs. kreisstatus tries its cases in order: empty code, no list, unknown code, never
 * worked, band not chosen, band not worked, mode not chosen, mode not worked. What is left is a
 * repeat, which names the first QSO of that pair. Band and mode lists are sorted by rank and cut
 * by aufzaehlung to what the Passtpruefung accepts.
 */
#include "check/kreisstatus.h"

#include "check/ldkbekannt.h"
#include "log/kreisindex.h"
#include "text/auswahllisten.h"

#include <algorithm>

namespace {

bool gewaehlt(const QString& wert) {
    return !wert.isEmpty() && wert != u"-";
}

// Bands by wavelength, the shortest first, which is the band list read
// backwards; modes in the order of their list. Texts of other programs'
// files come after those, in the order of their characters.
std::pair<qsizetype, QString> bandrang(const QString& band) {
    const qsizetype i = baender().indexOf(band);
    // With n bands in the list, the band at index i ranks n - i, so the last one ranks 1 and comes
    // first. An unknown band ranks n + 1 and carries its own text, so unknown bands sort by text
    // after all known ones.
    return {i < 0 ? baender().size() + 1 : baender().size() - i, i < 0 ? band : QString()};
}

std::pair<qsizetype, QString> moderang(const QString& mode) {
    const qsizetype i = modes().indexOf(mode);
    // Known modes keep their list index. Unknown ones share the rank modes().size() and sort among
    // themselves by their text.
    return {i < 0 ? modes().size() : i, i < 0 ? mode : QString()};
}

QStringList sortiert(QStringList texte, std::pair<qsizetype, QString> (*rang)(const QString&)) {
    // The pairs give a band once for each of its modes, so duplicates go before sorting.
    texte.removeDuplicates();
    std::sort(texte.begin(), texte.end(),
              [rang](const QString& a, const QString& b) { return rang(a) < rang(b); });
    return texte;
}

QStringList baendervon(const std::vector<Kreispaar>& paare) {
    QStringList b;
    for (const Kreispaar& p : paare) b.append(p.band);
    return sortiert(b, bandrang);
}

QStringList modesauf(const std::vector<Kreispaar>& paare, const QString& band) {
    QStringList m;
    for (const Kreispaar& p : paare)
        if (p.band == band) m.append(p.mode);
    return sortiert(m, moderang);
}

// anfang, the items joined by ", ", ende; as many items as fit. More items
// never make a shorter text, so the number is searched by halves: each
// look costs a layout of the text.
QString aufzaehlung(const QString& anfang, const QStringList& teile, const QString& ende,
                    const Passtpruefung& passt) {
    const QString ganz = anfang + teile.join(u", ") + ende;
    // An empty Passtpruefung takes the whole text, and so does one that accepts it.
    if (!passt || passt(ganz)) return ganz;
    const auto gekuerzt = [&](qsizetype n) {
        return anfang + teile.first(n).join(u", ") + QString::fromUtf16(n > 0 ? u", …" : u"…") +
               ende;
    };
    qsizetype passen = 0;  // gekuerzt(0) is taken even when it does not fit
    // passen is the largest count known to fit, and bis the largest that still may. mitte rounds
    // up, so each step shrinks the range. Example with 5 items: passen 0, bis 4, mitte 2; if 2
    // fits, mitte is 3; if 3 does not fit, bis becomes 2 and the result is 2 items.
    for (qsizetype bis = teile.size() - 1; passen < bis;) {
        const qsizetype mitte = (passen + bis + 1) / 2;
        if (passt(gekuerzt(mitte)))
            passen = mitte;
        else
            bis = mitte - 1;
    }
    return gekuerzt(passen);
}

QString gearbeitet(const QString& code, const std::vector<Kreispaar>& paare,
                   const Passtpruefung& passt) {
    QStringList teile;
    for (const QString& band : baendervon(paare))
        teile.append(QStringLiteral("%1 (%2)").arg(band, modesauf(paare, band).join(u", ")));
    return aufzaehlung(code + QStringLiteral(": gearbeitet auf "), teile, QString(), passt);
}

Kreisstatus wiederholung(const QString& code, const Kreispaar& paar, const QsoListe& qsos) {
    const TQSO erster = qsos.read(paar.erster);
    return {QStringLiteral("%1 auf %2 %3 schon gearbeitet: %4 am %5")
                .arg(code, paar.band, paar.mode, erster.call, erster.datum),
            Statusart::wiederholung};
}

}  // namespace

Kreisstatus kreisstatus(const QString& code, const QString& band, const QString& mode,
                        const Kreisliste& ldkliste, const Kreisindex& index,
                        const Passtpruefung& passt) {
    if (code.isEmpty()) return {};
    if (ldkliste.zeilen() == 0) return {QStringLiteral("Keine Kreisliste geladen")};
    if (!ldkbekannt(ldkliste, code)) return {code + QStringLiteral(": nicht in der Kreisliste")};
    const std::vector<Kreispaar>& paare = index.paare(code);
    if (paare.empty()) return {code + QStringLiteral(": neuer Kreis"), Statusart::neu};
    // With no band chosen, each worked band is listed with its modes.
    if (!gewaehlt(band)) return {gearbeitet(code, paare, passt)};
    const bool aufband =
        std::any_of(paare.begin(), paare.end(), [&](const Kreispaar& p) { return p.band == band; });
    if (!aufband)
        return {aufzaehlung(code + QStringLiteral(": neues Band (bisher "), baendervon(paare),
                            QStringLiteral(")"), passt),
                Statusart::neu};
    if (!gewaehlt(mode)) return {gearbeitet(code, paare, passt)};
    const auto paar = std::find_if(paare.begin(), paare.end(), [&](const Kreispaar& p) {
        return p.band == band && p.mode == mode;
    });
    if (paar == paare.end())
        return {QStringLiteral("%1: neuer Mode auf %2").arg(code, band), Statusart::neu};
    // A pair for this band and mode already exists, so the status names its first QSO from the
    // index's QSO list.
    return wiederholung(code, *paar, index.qsos());
}
