#pragma once

#include <QByteArrayView>
#include <QString>

namespace utf8 {

// Whether the bytes begin with the UTF-8 byte-order mark.
bool hatbom(QByteArrayView bytes);

// Whether the bytes read as UTF-8: they hold more sequences of more than
// one byte than bytes that begin no valid sequence. So a stray byte in a
// UTF-8 log leaves its umlauts readable, while a code page text, where
// nearly every umlaut stands alone, stays one. offen: the bytes broke off,
// so a sequence cut at their end counts as neither.
bool mitmehrbyte(QByteArrayView bytes, bool offen = false);

// The same judgement over bytes that come in pieces.
struct Mehrbytezaehler {
    qsizetype mehrbyte = 0;
    qsizetype fremd = 0;
    // Counts the piece and says how many of its bytes it took: a sequence
    // cut at its end waits for the next piece, unless this is the last.
    qsizetype zaehle(QByteArrayView bytes, bool letzte, bool offen);
    bool ja() const { return mehrbyte > fremd; }
};

// The text of UTF-8 bytes; a byte that begins no valid sequence stands for
// its code page character, so that no byte of the file is lost.
QString dekodiert(QByteArrayView bytes);

// Where the first n UTF-16 units of dekodiert(bytes[von, bis)) end, as a
// byte position; -1 when the bytes end first, or when the n-th unit is the
// first half of a surrogate pair.
qsizetype nacheinheiten(const char* bytes, qsizetype von, qsizetype bis, qsizetype n);

}  // namespace utf8
