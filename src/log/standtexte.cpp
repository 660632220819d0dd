/*
 * Turns the award table's counts into the German texts shared by the window and the exports: a
 * header, one row of cells per district, a footer of districts per band, and the totals lines.
 * Each cell row lines up with standkopf's columns, code and name first, then one cell per band,
 * then the band count and pair count.
 */
#include "log/standtexte.h"

namespace {

// One text for one, another for every other number.
QString anzahl(qint64 n, const char16_t* eins, const char16_t* mehr) {
    return QString::fromUtf16(n == 1 ? eins : mehr).arg(n);
}

}  // namespace

QStringList standkopf(const Stand& stand) {
    return QStringList{QStringLiteral("LDK"), QStringLiteral("Name")} + stand.baender() +
           QStringList{QStringLiteral("Bänder"), QStringLiteral("Band/Mode")};
}

QStringList standzellen(const Stand& stand, int zeile, const Standfilter& f) {
    // A code found only in the log has no name, so its name cell shows fremdmarke instead.
    QStringList zellen{stand.code(zeile).toString(), stand.inliste(zeile)
                                                         ? stand.name(zeile).toString()
                                                         : QString::fromUtf16(fremdmarke)};
    for (int b = 0; b < stand.baender().size(); ++b) zellen.append(stand.zelltext(zeile, b, f));
    zellen << QString::number(stand.baenderzahl(zeile, f))
           << QString::number(stand.paare(zeile, f));
    return zellen;
}

QStringList standfuss(const Stand& stand, const Standfilter& f) {
    QStringList zellen{QStringLiteral("Kreise je Band"), QString()};
    for (int b = 0; b < stand.baender().size(); ++b)
        zellen.append(QString::number(stand.kreiseauf(b, f)));
    // Two empty cells under the band-count and pair-count columns give the footer as many cells as
    // the header.
    zellen << QString() << QString();
    return zellen;
}

QString summentext(const Stand& stand, const Standfilter& f) {
    const int kreise = stand.kreise();
    const int gearbeitet = stand.gearbeitet(f);
    // Integer division cuts the percentage rather than rounding it: 999 of 1000 gives 999, shown
    // as "99,9". 12 of 50 gives 12000 / 50 = 240, shown as "24,0". A list of zero districts gives
    // 0 instead of a division by zero.
    const qint64 promille = kreise > 0 ? qint64(gearbeitet) * 1000 / kreise : 0;
    return QString::fromUtf16(kreise == 1 ? u"%1 von %2 Kreis gearbeitet (%3,%4 %)"
                                          : u"%1 von %2 Kreisen gearbeitet (%3,%4 %)")
        .arg(gearbeitet)
        .arg(kreise)
        .arg(promille / 10)
        .arg(promille % 10);
}

QString filtertext(const Stand& stand, const Standfilter& f) {
    QStringList teile;
    // f.band and f.mode must be valid indices into baender() and modes(), since at() is used.
    if (f.band >= 0) teile.append(QStringLiteral("auf ") + stand.baender().at(f.band));
    if (f.mode >= 0) teile.append(QStringLiteral("in ") + stand.modes().at(f.mode));
    return teile.join(u' ');
}

QStringList summen(const Stand& stand, const Standfilter& f) {
    QStringList zeilen{summentext(stand, f)};
    if (f.aktiv()) zeilen.append(QStringLiteral("Nur QSOs %1 gezählt").arg(filtertext(stand, f)));
    zeilen.append(
        anzahl(stand.eintraege(f), u"%1 Eintrag LDK/Band/Mode", u"%1 Einträge LDK/Band/Mode"));
    QStringList jemode;
    // Under a mode filter only that mode is listed; with no modes at all the line is left out.
    for (int m = 0; m < stand.modes().size(); ++m)
        if (f.mode < 0 || f.mode == m)
            jemode.append(
                QStringLiteral("%1 %2").arg(stand.modes().at(m)).arg(stand.kreisein(m, f)));
    if (!jemode.isEmpty()) zeilen.append(QStringLiteral("Kreise je Mode: ") + jemode.join(u", "));
    if (const int fremde = stand.fremde(f); fremde > 0)
        zeilen.append(anzahl(fremde, u"%1 Kreis im Log, der nicht in der Kreisliste steht",
                             u"%1 Kreise im Log, die nicht in der Kreisliste stehen"));
    if (const int ohne = stand.ohneldk(f); ohne > 0)
        zeilen.append(anzahl(ohne, u"%1 QSO ohne LDK", u"%1 QSOs ohne LDK"));
    return zeilen;
}
