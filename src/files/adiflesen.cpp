#include "files/adifabtaster.h"
#include "files/adifdatei.h"
#include "files/adifsatz.h"
#include "files/anhaenger.h"
#include "files/eigenform.h"
#include "files/ganzlesen.h"
#include "files/lesedatei.h"
#include "files/streuwert.h"
#include "log/fehler.h"
#include "text/utf8.h"

#include <QIODevice>
#include <QStringDecoder>
#include <cerrno>
#include <optional>

using namespace adif;

namespace {

// Records end at "<EOR>"; an "<EOH>" before the first ends a header. False
// when the text holds no "<EOR>" at all.
template <class C, class Senke>
bool lieserecords(Abtaster<C>& ab, Senke& senke, Eigenform<C>& form, bool vollstaendig) {
    const qsizetype n = ab.groesse();
    Satz satz;
    bool eorgesehen = false;
    bool satzanfang = true;
    Tag tag;
    qsizetype stelle = 0;
    for (;;) {
        if (satzanfang) {
            const qsizetype weiter = eigenesaetze(ab.text(), n, stelle, senke, form);
            eorgesehen = eorgesehen || weiter > stelle;
            stelle = weiter;
        }
        if (!ab.naechster(stelle, n, tag)) break;
        form.tag(ab.text(), n, tag);
        satzanfang = tag.feld == eor;
        if (tag.feld == eor) {
            senke(satz);
            satz.leere();
            eorgesehen = true;
        } else if (tag.feld == eoh) {
            if (!eorgesehen) satz.leere();
        } else {
            satz.setze(tag);
        }
        stelle = tag.weiter;
    }
    if (!eorgesehen) return false;
    // Text behind the last "<EOR>" is a record only when it holds a field of
    // ours; when the read broke off, it is the unfinished record.
    if (vollstaendig && satz.hatfeld) senke(satz);
    form.ende(n);
    return true;
}

// A text without "<EOR>" is read a record per line. A line without "<" or
// with "<EOH>" gives none; every other line gives one.
template <class C, class Senke>
void lieszeilen(Abtaster<C>& ab, Senke& senke, bool vollstaendig) {
    const qsizetype n = ab.groesse();
    qsizetype anfang = 0;
    while (anfang < n) {
        const qsizetype lf = ab.finde(anfang, n, C('\n'));
        if (lf < 0 && !vollstaendig) return;
        const qsizetype ende = lf < 0 ? n : lf;
        if (ab.finde(anfang, ende, C('<')) >= 0) {
            Satz satz;
            bool kopf = false;
            Tag tag;
            qsizetype stelle = anfang;
            while (ab.naechster(stelle, ende, tag)) {
                if (tag.feld == eoh) kopf = true;
                satz.setze(tag);
                stelle = tag.weiter;
            }
            if (!kopf) senke(satz);
        }
        anfang = ende + 1;
    }
}

// Room for the QSOs ahead: a record takes at least one line with a "<" in
// nearly every file, and more bytes than the shortest record of another
// program's file. Room by all lines would ask a file of blank lines for
// millions of QSOs that never come; room that stays unused is never
// touched, and a log that holds more grows the list.
template <class C>
qsizetype saetze(const Abtaster<C>& ab) {
    constexpr qsizetype kuerzestersatz = 16;
    const qsizetype n = ab.groesse();
    qsizetype anzahl = 0;
    for (qsizetype anfang = 0; anfang < n;) {
        const qsizetype lf = ab.finde(anfang, n, C('\n'));
        const qsizetype ende = lf < 0 ? n : lf;
        if (ab.finde(anfang, ende, C('<')) >= 0) ++anzahl;
        anfang = ende + 1;
    }
    return qMin(anzahl, n / kuerzestersatz + 1);
}

// Appends the QSOs of the text. The result: whether the text is this
// program's own form.
template <class C>
bool lies(QsoListe& qsos, const C* text, qsizetype n, bool vollstaendig) {
    Abtaster<C> ab(text, n);
    const qsizetype erwartet = qMin<qsizetype>(saetze(ab), 1 << 30);
    qsos.reserve(qsos.count() + static_cast<int>(erwartet));
    Anhaenger<C> senke(qsos, text);
    Eigenform<C> form;
    if (lieserecords(ab, senke, form, vollstaendig)) return form.ja() && senke.unveraendert();
    Abtaster<C> zeilenweise(text, n);
    lieszeilen(zeilenweise, senke, vollstaendig);
    return n == 0;
}

bool lies16(QsoListe& qsos, const QString& text, bool vollstaendig) {
    lies(qsos, reinterpret_cast<const char16_t*>(text.utf16()), text.size(), vollstaendig);
    return false;
}

// Some Windows editors save a log as UTF-16 with its byte-order mark.
std::optional<QStringConverter::Encoding> utf16(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE")) return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF")) return QStringConverter::Utf16BE;
    return std::nullopt;
}

// A file exactly in our own form is ours, in the code page, even where its
// bytes happen to be valid UTF-8 as well: every file is read so first, and
// only one that is not ours is looked at again for UTF-8, which the files
// of other programs are, and for the code page all others.
bool lade(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig) {
    if (const auto kodierung = utf16(bytes))
        return lies16(qsos, QStringDecoder(*kodierung).decode(bytes.sliced(2)), vollstaendig);
    if (utf8::hatbom(bytes)) return lies16(qsos, utf8::dekodiert(bytes.sliced(3)), vollstaendig);
    QsoListe codepage;
    const bool eigen = lies<char>(codepage, bytes.data(), bytes.size(), vollstaendig);
    if (!eigen && utf8::mitmehrbyte(bytes, !vollstaendig))
        return lies16(qsos, utf8::dekodiert(bytes), vollstaendig);
    qsos.append(std::move(codepage));
    return eigen;
}

// Only A to Z are the capitals of a to z here, as in the reader: Qt's
// case folding would also take the Kelvin sign for a k.
bool gleichername(QStringView tagname, QStringView name) {
    if (tagname.size() != name.size()) return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (gesenkt(tagname[i].unicode()) != gesenkt(name[i].unicode())) return false;
    return true;
}

}  // namespace

Logstand Logstand::keinedatei() {
    Logstand s;
    s.vollstaendig = true;
    s.eigeneform = true;
    return s;
}

QString adiwert(const QString& text, const QString& name) {
    const auto* t = reinterpret_cast<const char16_t*>(text.utf16());
    Abtaster<char16_t> ab(t, text.size());
    Tag tag;
    for (qsizetype stelle = 0; ab.naechster(stelle, text.size(), tag); stelle = tag.weiter) {
        if (!gleichername(QStringView(text).mid(tag.anfang + 1, tag.namelaenge), name)) continue;
        qsizetype von = tag.wertanfang;
        qsizetype bis = tag.wertende;
        while (von < bis && t[von] <= 32) ++von;
        while (bis > von && t[bis - 1] <= 32) --bis;
        QString wert = text.mid(von, bis - von);
        zeilenendenalsleer(wert);
        return wert;
    }
    return {};
}

Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig) {
    Logstand s;
    s.eigeneform = lade(qsos, bytes, vollstaendig);
    s.vollstaendig = vollstaendig;
    return s;
}

Logstand ladeqsos(QsoListe& qsos, QIODevice& quelle, const QString& name) {
    const Gelesen g = liesganz(quelle);
    Logstand s = ladeqsos(qsos, g.puffer.bytes(), g.fehler == 0);
    if (g.fehler != 0) throw EAFehler::ausSystemcode(g.fehler, name);
    return s;
}

Logstand ladeqsos(QsoListe& qsos, const QString& datei) {
    const Deskriptor halter(oeffnezumlesen(datei));
    const Dateistand stand = Dateistand::vondeskriptor(halter.fd());
    const Gelesen g = liesganz(halter.fd(), stand.groesse, loggrenze);
    Logstand s = ladeqsos(qsos, g.puffer.bytes(), g.fehler == 0);
    wirflesefehler(g.fehler, datei, loggrenze);
    s.stand = stand;
    s.streuwert = streuwert(g.puffer.bytes());
    return s;
}
