/*
 * Makes each QSO field what the log file holds: a round trip through the code page, characters up
 * to code 32 cut from both ends, and inner CR and LF made blanks.
 */
#include "check/wiegeschrieben.h"

#include "text/codepage.h"

namespace {

void alsgeschrieben(QString& wert) {
    wert = codepage::ausansi(codepage::zuansi(wert));
    qsizetype von = 0;
    qsizetype bis = wert.size();
    while (von < bis && wert.at(von).unicode() <= 32) ++von;
    while (bis > von && wert.at(bis - 1).unicode() <= 32) --bis;
    wert = wert.mid(von, bis - von);
    wert.replace(u'\r', u' ').replace(u'\n', u' ');
}

}  // namespace

Felder wiegeschrieben(Felder q) {
    for (int f = 0; f < Feldnummer::anzahl; ++f) alsgeschrieben(q[f]);
    return q;
}
