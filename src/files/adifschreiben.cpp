#include "files/adifdatei.h"
#include "files/adifwerte.h"
#include "files/codepage.h"
#include "files/systemfehler.h"

#include <QIODevice>
#include <QSaveFile>
#include <cerrno>

using namespace adif;

namespace {

// Lines are gathered and handed to the device in blocks of this size.
constexpr qsizetype blockgroesse = 256 * 1024;

bool istascii(const Teile& teile) {
    for (int i = 0; i < teile.anzahl; ++i)
        for (const QChar c : teile.teil[static_cast<size_t>(i)])
            if (c.unicode() >= 0x80) return false;
    return true;
}

// A value never splits its record: CR and LF are written as blanks.
char alsbyte(char16_t c) {
    return (c == u'\r' || c == u'\n') ? ' ' : static_cast<char>(c);
}

// Decimal, without leading zeros.
void haengezahlan(QByteArray& zeile, qsizetype zahl) {
    char ziffern[24];
    int n = 0;
    do {
        ziffern[n++] = static_cast<char>('0' + zahl % 10);
        zahl /= 10;
    } while (zahl > 0);
    while (n > 0) zeile += ziffern[--n];
}

void haengefeldan(QByteArray& zeile, std::string_view tag, const Teile& teile) {
    QByteArray nichtascii;
    qsizetype laenge = 0;
    const bool ascii = istascii(teile);
    if (ascii) {
        for (int i = 0; i < teile.anzahl; ++i) laenge += teile.teil[static_cast<size_t>(i)].size();
    } else {
        // The length counts the bytes of the code page, which may join a
        // decomposed umlaut into one.
        nichtascii = codepage::zuansi(zusammen(teile));
        nichtascii.replace('\r', ' ').replace('\n', ' ');
        laenge = nichtascii.size();
    }
    zeile += '<';
    zeile.append(tag.data(), static_cast<qsizetype>(tag.size()));
    zeile += ':';
    haengezahlan(zeile, laenge);
    zeile += '>';
    if (ascii) {
        for (int i = 0; i < teile.anzahl; ++i)
            for (const QChar c : teile.teil[static_cast<size_t>(i)]) zeile += alsbyte(c.unicode());
    } else {
        zeile += nichtascii;
    }
    zeile += ' ';
}

void haengezeilean(QByteArray& block, const TQSO& q) {
    const std::array<const QString*, felder> werte = {&q.call, &q.ldk,  &q.standort, &q.datum,
                                                      &q.zeit, &q.band, &q.mode};
    for (int f = 0; f < felder; ++f)
        haengefeldan(block, eigenetags[static_cast<size_t>(f)],
                     geschrieben(f, *werte[static_cast<size_t>(f)]));
    block += "<EOR>\r\n";
}

void schreibeblock(QIODevice& ziel, const QByteArray& block, const QString& name) {
    errno = 0;
    if (ziel.write(block) != block.size()) throw systemfehler(name);
}

}  // namespace

void schreibeqsos(const QsoListe& qsos, QIODevice& ziel, const QString& name) {
    QByteArray block;
    // A short log takes no full block: the room is taken and given back at
    // every write, which under the sanitizers costs a page mapping each time.
    block.reserve(qMin(blockgroesse, static_cast<qsizetype>(qsos.count()) * 128) + 4096);
    for (int i = 0; i < qsos.count(); ++i) {
        haengezeilean(block, qsos.read(i));
        if (block.size() >= blockgroesse) {
            schreibeblock(ziel, block, name);
            block.resize(0);
        }
    }
    if (!block.isEmpty()) schreibeblock(ziel, block, name);
}

void schreibeqsos(const QsoListe& qsos, const QString& datei) {
    QSaveFile ziel(datei);
    errno = 0;
    // Unbuffered, so that a failing write shows at once, with its code.
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw systemfehler(datei);
    schreibeqsos(qsos, ziel, datei);
    errno = 0;
    if (!ziel.commit()) throw systemfehler(datei);
}
