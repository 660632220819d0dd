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
#include <functional>
#include <optional>
#include <utility>

using namespace adif;

namespace {

// How a text is read. utf8: bytes of a UTF-8 text (see Abtaster). eigenweg:
// records exactly in our own form are read straight from their layout.
struct Weise {
    bool utf8 = false;
    bool eigenweg = true;
};

// Asked once, at the first sign that the text is not ours, whether the
// reading goes on as it began; false abandons it. A file that is ours is
// read in the code page whatever else its bytes may be, and only one that
// is not needs a look at its encoding.
class Entscheidung {
  public:
    explicit Entscheidung(std::function<bool()> weiter) : weiter_(std::move(weiter)) {}
    bool offen() const { return offen_; }
    bool operator()(bool unser) {
        if (!offen_ || unser) return true;
        offen_ = false;
        return weiter_();
    }

  private:
    std::function<bool()> weiter_;
    bool offen_ = true;
};

enum class Ausgang { fertig, ohneeor, abgebrochen };

// Records end at "<EOR>"; an "<EOH>" before the first ends a header.
template <class C, class Senke>
Ausgang lieserecords(Abtaster<C>& ab, Senke& senke, Eigenform<C>& form, bool vollstaendig,
                     bool eigenweg, Entscheidung& entscheide) {
    const qsizetype n = ab.groesse();
    Satz satz;
    bool eorgesehen = false;
    bool satzanfang = true;
    Tag tag;
    qsizetype stelle = 0;
    const auto unser = [&] { return form.ja() && senke.unveraendert(); };
    for (;;) {
        if (satzanfang && eigenweg) {
            const qsizetype weiter =
                eigenesaetze(ab.text(), n, stelle, senke, form, entscheide.offen());
            eorgesehen = eorgesehen || weiter > stelle;
            stelle = weiter;
            if (!entscheide(unser())) return Ausgang::abgebrochen;
        }
        if (!ab.naechster(stelle, n, tag)) break;
        form.tag(ab.text(), n, tag);
        satzanfang = tag.feld == eor;
        if (tag.feld == eor) {
            senke(satz);
            satz.leere();
            eorgesehen = true;
            if (!entscheide(unser())) return Ausgang::abgebrochen;
        } else if (tag.feld == eoh) {
            if (!eorgesehen) satz.leere();
        } else {
            satz.setze(tag);
        }
        stelle = tag.weiter;
    }
    if (!eorgesehen) return Ausgang::ohneeor;
    // Text behind the last "<EOR>" is a record only when it holds a field of
    // ours; when the read broke off, it is the unfinished record.
    if (vollstaendig && satz.hatfeld) senke(satz);
    form.ende(n);
    return entscheide(unser()) ? Ausgang::fertig : Ausgang::abgebrochen;
}

// A text without "<EOR>" is read a record per line. A line without "<" or
// with "<EOH>" gives none; every other line gives one. A line ends at LF,
// CR LF or a CR alone, as older programs of the Mac write it. Each of the
// two is looked for again only once the line has passed the one found: a
// text without CR is not searched through for one at every line.
template <class C, class Senke>
void lieszeilen(Abtaster<C>& ab, Senke& senke, bool vollstaendig) {
    const qsizetype n = ab.groesse();
    qsizetype anfang = 0;
    qsizetype lf = -2;  // -2: not looked for yet; -1: none behind
    qsizetype cr = -2;
    while (anfang < n) {
        if (lf != -1 && lf < anfang) lf = ab.finde(anfang, n, C('\n'));
        if (cr != -1 && cr < anfang) cr = ab.finde(anfang, n, C('\r'));
        const qsizetype zeilenende = lf < 0 ? cr : cr < 0 ? lf : qMin(lf, cr);
        if (zeilenende < 0 && !vollstaendig) return;
        const qsizetype ende = zeilenende < 0 ? n : zeilenende;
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

// Appends the QSOs of the text. The result: whether the text is this
// program's own form; none when the Entscheidung abandoned the reading,
// which leaves the QSOs appended so far.
template <class C>
std::optional<bool> lies(QsoListe& qsos, const C* text, qsizetype n, bool vollstaendig, Weise weise,
                         Entscheidung& entscheide) {
    Abtaster<C> ab(text, n, weise.utf8);
    Anhaenger<C> senke(qsos, text, weise.utf8);
    Eigenform<C> form;
    const Ausgang ausgang =
        lieserecords(ab, senke, form, vollstaendig, weise.eigenweg && !weise.utf8, entscheide);
    if (ausgang == Ausgang::abgebrochen) return std::nullopt;
    if (ausgang == Ausgang::fertig) return form.ja() && senke.unveraendert();
    if (!entscheide(n == 0)) return std::nullopt;
    Abtaster<C> zeilenweise(text, n, weise.utf8);
    lieszeilen(zeilenweise, senke, vollstaendig);
    return n == 0;
}

template <class C>
bool liesganz(QsoListe& qsos, const C* text, qsizetype n, bool vollstaendig, Weise weise) {
    Entscheidung weiter([] { return true; });
    return *lies(qsos, text, n, vollstaendig, weise, weiter);
}

bool lies16(QsoListe& qsos, const QString& text, bool vollstaendig, Weise weise) {
    liesganz(qsos, reinterpret_cast<const char16_t*>(text.utf16()), text.size(), vollstaendig,
             weise);
    return false;
}

bool liesutf8(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig) {
    liesganz(qsos, bytes.data(), bytes.size(), vollstaendig, Weise{true, false});
    return false;
}

// Some Windows editors save a log as UTF-16 with its byte-order mark.
std::optional<QStringConverter::Encoding> utf16(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE")) return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF")) return QStringConverter::Utf16BE;
    return std::nullopt;
}

// A file exactly in our own form is ours, in the code page, even where its
// bytes happen to be valid UTF-8 as well; one that is not ours is UTF-8
// when its bytes say so, which the files of other programs are, and in the
// code page otherwise. The code page reading runs until the file shows
// that it is not ours, usually in its first record; only then are the
// bytes looked at for UTF-8, and a UTF-8 file is read anew from its bytes,
// without a decoded copy of the whole.
bool lade(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig) {
    if (const auto kodierung = utf16(bytes))
        return lies16(qsos, QStringDecoder(*kodierung).decode(bytes.sliced(2)), vollstaendig, {});
    if (utf8::hatbom(bytes)) return liesutf8(qsos, bytes.sliced(3), vollstaendig);
    QsoListe codepage;
    Entscheidung codepagebleibt([&] { return !utf8::mitmehrbyte(bytes, !vollstaendig); });
    const std::optional<bool> eigen =
        lies<char>(codepage, bytes.data(), bytes.size(), vollstaendig, {}, codepagebleibt);
    if (!eigen) return liesutf8(qsos, bytes, vollstaendig);
    qsos.append(std::move(codepage));
    return *eigen;
}

// The same rule the long way: every file is read in the code page to its
// end, then judged, and a UTF-8 file decoded whole and read again.
bool ladeallgemein(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig) {
    constexpr Weise weise{false, false};
    if (const auto kodierung = utf16(bytes))
        return lies16(qsos, QStringDecoder(*kodierung).decode(bytes.sliced(2)), vollstaendig,
                      weise);
    if (utf8::hatbom(bytes))
        return lies16(qsos, utf8::dekodiert(bytes.sliced(3)), vollstaendig, weise);
    QsoListe codepage;
    const bool eigen = liesganz<char>(codepage, bytes.data(), bytes.size(), vollstaendig, weise);
    if (!eigen && utf8::mitmehrbyte(bytes, !vollstaendig))
        return lies16(qsos, utf8::dekodiert(bytes), vollstaendig, weise);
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

Leseweg vorgabeweg() {
    static const Leseweg weg =
        qgetenv("KW_LESEWEG") == "allgemein" ? Leseweg::allgemein : Leseweg::schnell;
    return weg;
}

Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig, Leseweg weg) {
    Logstand s;
    s.eigeneform = weg == Leseweg::allgemein ? ladeallgemein(qsos, bytes, vollstaendig)
                                             : lade(qsos, bytes, vollstaendig);
    s.vollstaendig = vollstaendig;
    return s;
}

Logstand ladeqsos(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig) {
    return ladeqsos(qsos, bytes, vollstaendig, vorgabeweg());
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
