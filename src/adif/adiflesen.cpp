/*
 * Turns the bytes of a log file into QSOs and a Logstand, by the fast block reader, the general
 * reader or the reader without shortcuts. The encoding is settled first by a UTF-16 or UTF-8
 * byte-order mark, then by whether the records read in the code page are in our own form; only
 * another program's file with multibyte UTF-8 is decoded and read again. The device and file entry
 * points pass a read error on as vollstaendig false and raise it only after the QSOs read before
 * it are appended.
 */
#include "adif/adifdatei.h"
#include "adif/blocklesen.h"
#include "adif/satzlesen.h"
#include "datei/ganzlesen.h"
#include "datei/lesedatei.h"
#include "datei/lesequelle.h"
#include "datei/streuwert.h"
#include "log/fehler.h"
#include "text/codepage.h"
#include "text/utf8.h"

#include <QIODevice>
#include <QStringDecoder>
#include <cerrno>

using namespace adif;

namespace {

// The same rule the long way: every file is read in the code page to its
// end, then judged, and a UTF-8 file decoded whole and read again. K false
// also leaves out every shortcut of the scanner and the values.
template <bool K>
bool ladeallgemein(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig) {
    constexpr Weise weise{false, false};
    // sliced(2) drops the two-byte mark that utf16 found; sliced(3) below drops the three bytes of
    // the UTF-8 mark.
    if (const auto kodierung = utf16(bytes))
        return lies16<K>(qsos, QStringDecoder(*kodierung).decode(bytes.sliced(2)), vollstaendig,
                         weise);
    if (utf8::hatbom(bytes))
        return lies16<K>(qsos, utf8::dekodiert(bytes.sliced(3)), vollstaendig, weise);
    // The code-page QSOs go into a list of their own, so that a file then judged to be UTF-8 adds
    // only the QSOs of its decoded reading, not both.
    QsoListe codepage;
    const bool eigen = liesganz<char, K>(codepage, bytes.data(), bytes.size(), vollstaendig, weise);
    if (!eigen && utf8::mitmehrbyte(bytes, !vollstaendig))
        return lies16<K>(qsos, utf8::dekodiert(bytes), vollstaendig, weise);
    qsos.append(std::move(codepage));
    return eigen;
}

}  // namespace

Logstand Logstand::keinedatei() {
    Logstand s;
    s.vollstaendig = true;
    s.eigeneform = true;
    return s;
}

QString adiwert(const QString& text, const QString& name) {
    // QString stores UTF-16 units, so its buffer is scanned in place as char16_t with no copy.
    const auto* t = reinterpret_cast<const char16_t*>(text.utf16());
    Abtaster<char16_t> ab(t, text.size());
    Tag tag;
    // Each search goes on at tag.weiter, behind the value, so a "<" inside a value taken by its
    // length is not read as a tag.
    for (qsizetype stelle = 0; ab.naechster(stelle, text.size(), tag); stelle = tag.weiter) {
        if (gleichername(QStringView(text).mid(tag.anfang + 1, tag.namelaenge), name))
            return wertimtext(text, tag.wertanfang, tag.wertende);
    }
    return {};
}

// The encoding is settled as lade settles it: a file that shows at its
// first record that it is not ours is UTF-8 when its bytes say so.
QString adiftext(QByteArrayView bytes) {
    if (const auto kodierung = utf16(bytes))
        return QStringDecoder(*kodierung).decode(bytes.sliced(2));
    if (utf8::hatbom(bytes)) return utf8::dekodiert(bytes.sliced(3));
    QsoListe probe;
    Entscheidung nie([] { return false; });
    // A value in the result means the bytes read as our own form, and then the code page is kept.
    const bool eigen = lies<char>(probe, bytes.data(), bytes.size(), true, {}, nie).has_value();
    if (!eigen && utf8::mitmehrbyte(bytes)) return utf8::dekodiert(bytes);
    return codepage::ausansi(bytes);
}

Leseweg vorgabeweg() {
    // Static, so the variable is read once per process; a later change to the environment has no
    // effect.
    static const Leseweg weg =
        qgetenv("KW_LESEWEG") == "allgemein" ? Leseweg::allgemein : Leseweg::schnell;
    return weg;
}

Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig, Leseweg weg) {
    Logstand s;
    switch (weg) {
        case Leseweg::schnell:
            return ladeqsos(qsos, bytes, vollstaendig, leseblock);
        case Leseweg::allgemein:
            // For the two general ways the Logstand is built here, while the fast way returns the
            // one ladeinbloecken fills.
            s.eigeneform = ladeallgemein<true>(qsos, bytes, vollstaendig);
            break;
        case Leseweg::ohneabkuerzung:
            s.eigeneform = ladeallgemein<false>(qsos, bytes, vollstaendig);
            break;
    }
    s.vollstaendig = vollstaendig;
    return s;
}

Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig) {
    return ladeqsos(qsos, bytes, vollstaendig, vorgabeweg());
}

Logstand ladeqsos(QsoListe& qsos, QIODevice& quelle, const QString& name) {
    const Gelesen g = liesganz(quelle);
    // A failed read still hands its bytes over, marked incomplete, so that an unfinished record at
    // the break adds no QSO before the error is raised.
    Logstand s = ladeqsos(qsos, g.puffer.bytes(), g.fehler == 0);
    if (g.fehler != 0) throw EAFehler::ausSystemcode(g.fehler, name);
    return s;
}

Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig, qsizetype block) {
    Bytequelle quelle(bytes, vollstaendig);
    Logstand s;
    s.eigeneform = ladeinbloecken(qsos, quelle, block);
    s.vollstaendig = vollstaendig;
    return s;
}

// The fast way reads the file in blocks; the others take it whole.
Logstand ladeqsos(QsoListe& qsos, const QString& datei) {
    const Deskriptor halter(oeffnezumlesen(datei));
    const Dateistand stand = Dateistand::vondeskriptor(halter.fd());
    // A file above loggrenze raises EFBIG before any of it is read.
    if (stand.groesse > loggrenze) wirflesefehler(EFBIG, datei, loggrenze);
    Logstand s;
    int fehler = 0;
    if (vorgabeweg() == Leseweg::schnell) {
        Dateiquelle quelle(halter.fd(), loggrenze);
        s.eigeneform = ladeinbloecken(qsos, quelle, leseblock);
        fehler = quelle.fehler();
        s.streuwert = quelle.streuwert();
    } else {
        const Gelesen g = liesganz(halter.fd(), stand.groesse, loggrenze);
        s = ladeqsos(qsos, g.puffer.bytes(), g.fehler == 0);
        fehler = g.fehler;
        s.streuwert = streuwert(g.puffer.bytes());
    }
    // A read error leaves vollstaendig false, and the Logstand keeps the streuwert of the bytes
    // that were read.
    s.vollstaendig = fehler == 0;
    wirflesefehler(fehler, datei, loggrenze);
    s.stand = stand;
    return s;
}
