#pragma once

#include "datei/dateistand.h"
#include "log/qsoliste.h"

#include <QByteArrayView>
#include <QString>

class QIODevice;

// The log file LDK.ADI: ADIF records in the tagged form, one QSO per line as
// this program writes them, read from any layout that other programs write.

// What the reader found out, for the rewrite at the end of the run.
struct Logstand {
    Dateistand stand;           // the file as it was opened (not vorhanden: none was there)
    bool vollstaendig = false;  // read to its end, or there was no file to read
    bool eigeneform = false;    // exactly what schreibeqsos writes for the QSOs read
    quint64 streuwert = 0;      // of the bytes read from the file

    // Start-up found no file: nothing there to lose.
    static Logstand keinedatei();
};

// The value of the first field of that name (any case of letters) in the
// text, scanned tag by tag; trimmed of codes 0 to 32, CR and LF as blanks;
// empty when there is none.
QString adiwert(const QString& text, const QString& name);

// The bytes as text, in the encoding the reader finds for them: UTF-16 or
// UTF-8 by a byte-order mark, else the code page for our own form and
// UTF-8 for another program's file whose bytes are UTF-8.
QString adiftext(QByteArrayView bytes);

// Appends one QSO per record of the bytes. vollstaendig false: the bytes
// broke off, and an unfinished record at their end adds no QSO.
Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig = true);

// The reader's two ways through the bytes, which give the same QSOs and the
// same Logstand. The fast one reads in blocks and settles the encoding at
// the first sign that the bytes are not ours, our own records straight
// from their layout; for a UTF-8 file it counts the whole in a pass of its
// own and reads it once more, as UTF-8. The general one reads every
// record tag by tag, in the code page first and, for a UTF-8 file, once
// more from its decoded text. The default is the fast way; the environment
// variable KW_LESEWEG=allgemein, read once, makes it the general one.
// ohneabkuerzung is the general way with none of the shortcuts that the
// other two share in the scanner and the values: slow, and the reference
// the tests hold both against.
enum class Leseweg { schnell, allgemein, ohneabkuerzung };
Leseweg vorgabeweg();
Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig, Leseweg weg);

// The fast way reads a file in blocks of this size, holding one block and
// the end of a record from the one before. The tests give it smaller ones,
// so that records are cut at every place.
inline constexpr qsizetype leseblock = qsizetype(4) << 20;
Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig, qsizetype block);
inline Logstand ladeqsos(QsoListe& qsos, const QByteArray& bytes, bool vollstaendig = true) {
    return ladeqsos(qsos, QByteArrayView(bytes), vollstaendig);
}

// Reads the device to its end. A read that fails raises the I/O error, after
// the QSOs of the records before the failure were appended.
Logstand ladeqsos(QsoListe& qsos, QIODevice& quelle, const QString& name);

// Reads the file, in binary, the fast way in blocks and the others whole;
// raises the I/O error as above.
Logstand ladeqsos(QsoListe& qsos, const QString& datei);

// Writes every QSO as one line; a failed write raises the I/O error.
void schreibeqsos(const QsoListe& qsos, QIODevice& ziel, const QString& name);

// Replaces the file only when the new one is complete: through a temporary
// file beside it. A failure leaves the former file as it was and raises the
// I/O error.
void schreibeqsos(const QsoListe& qsos, const QString& datei);
