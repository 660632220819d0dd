#pragma once

#include "files/dateistand.h"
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
// same Logstand. The fast one settles the encoding early and reads once,
// our own records straight from their layout; the general one reads every
// record tag by tag, in the code page first and, for a UTF-8 file, once
// more from its decoded text. The default is the fast way; the environment
// variable KW_LESEWEG=allgemein, read once, makes it the general one.
enum class Leseweg { schnell, allgemein };
Leseweg vorgabeweg();
Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig, Leseweg weg);
inline Logstand ladeqsos(QsoListe& qsos, const QByteArray& bytes, bool vollstaendig = true) {
    return ladeqsos(qsos, QByteArrayView(bytes), vollstaendig);
}

// Reads the device to its end. A read that fails raises the I/O error, after
// the QSOs of the records before the failure were appended.
Logstand ladeqsos(QsoListe& qsos, QIODevice& quelle, const QString& name);

// Reads the file, in binary; raises the I/O error as above.
Logstand ladeqsos(QsoListe& qsos, const QString& datei);

// Writes every QSO as one line; a failed write raises the I/O error.
void schreibeqsos(const QsoListe& qsos, QIODevice& ziel, const QString& name);

// Replaces the file only when the new one is complete: through a temporary
// file beside it. A failure leaves the former file as it was and raises the
// I/O error.
void schreibeqsos(const QsoListe& qsos, const QString& datei);
