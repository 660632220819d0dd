#include "files/adifabtaster.h"
#include "files/adifdatei.h"
#include "files/adifwerte.h"
#include "files/codepage.h"
#include "files/systemfehler.h"
#include "files/utf8.h"
#include "files/wertpuffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <QFile>
#include <QIODevice>
#include <array>
#include <cerrno>

using namespace adif;

namespace {

// The fields of one record: where each value stands in the text. The first
// field of each name counts.
struct Satz {
    std::array<qsizetype, felder> anfang{};
    std::array<qsizetype, felder> ende{};
    std::array<bool, felder> gesetzt{};
    bool hatfeld = false;

    void leere() {
        gesetzt.fill(false);
        hatfeld = false;
    }

    void setze(const Tag& tag) {
        if (tag.feld < 0 || tag.feld >= felder) return;
        hatfeld = true;
        const auto f = static_cast<size_t>(tag.feld);
        if (gesetzt[f]) return;
        gesetzt[f] = true;
        anfang[f] = tag.wertanfang;
        ende[f] = tag.wertende;
    }
};

// Follows the tags through the text and tells whether it is exactly what
// schreibeqsos writes: records of the seven fields in their order, tag
// names in capitals, shortest lengths that fit, one blank behind each
// value, "<EOR>" and CR LF, nothing else. Whether the values themselves
// come back unchanged is the Anhaenger's part.
template <class C>
class Eigenform {
  public:
    bool ja() const { return ja_; }
    void nein() { ja_ = false; }

    void tag(const C* t, qsizetype n, const Tag& tag) {
        if (!ja_) return;
        if (tag.anfang != stelle_) return nein();
        if (erwartet_ < felder) {
            if (tag.feld != erwartet_ || !tag.wievonuns || tag.typ || !tag.passt ||
                !kuerzestelaenge(t, tag))
                return nein();
            const qsizetype e = tag.wertende;
            if (e + 1 >= n || t[e] != ' ' || t[e + 1] != '<') return nein();
            stelle_ = e + 1;
            ++erwartet_;
        } else {
            if (tag.feld != eor || !tag.wievonuns || tag.laengetext >= 0 || tag.ende + 1 >= n ||
                t[tag.ende] != '\r' || t[tag.ende + 1] != '\n')
                return nein();
            stelle_ = tag.ende + 2;
            erwartet_ = 0;
        }
    }

    void ende(qsizetype n) {
        if (stelle_ != n || erwartet_ != 0) nein();
    }

  private:
    static bool kuerzestelaenge(const C* t, const Tag& tag) {
        return tag.laengetextlaenge == 1 || t[tag.laengetext] != '0';
    }

    bool ja_ = true;
    int erwartet_ = 0;
    qsizetype stelle_ = 0;
};

template <class C>
QString dekodiere(const C* t, qsizetype n) {
    if constexpr (sizeof(C) == 1)
        return codepage::ausansi(QByteArrayView(t, n));
    else
        return QString(reinterpret_cast<const QChar*>(t), n);
}

// A CR or LF inside a value would split its record when written again.
void zeilenendenalsleer(QString& wert) {
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const QChar c = wert.at(i);
        if (c == u'\r' || c == u'\n') wert[i] = u' ';
    }
}

bool gleichteile(const Teile& teile, QStringView roh) {
    qsizetype stelle = 0;
    for (int i = 0; i < teile.anzahl; ++i) {
        const QStringView teil = teile.teil[static_cast<size_t>(i)];
        if (roh.mid(stelle, teil.size()) != teil) return false;
        stelle += teil.size();
    }
    return stelle == roh.size();
}

// How many values of a field a read keeps for sharing: enough for every
// date of twenty years, every minute of a day, all districts and the places
// of a big log; bands and modes are few. Call signs repeat too seldom.
constexpr std::array<size_t, felder> puffergroessen = {
    0,      // call
    2048,   // ldk
    16384,  // qth
    16384,  // datum
    4096,   // zeit
    256,    // band
    256,    // mode
};

// Turns each record into a QSO and appends it (when there is a list).
template <class C>
class Anhaenger {
  public:
    Anhaenger(QsoListe* qsos, const C* text) : qsos_(qsos), t_(text) {
        for (size_t f = 0; f < felder; ++f) puffer_[f] = Wertpuffer<C>(puffergroessen[f]);
    }

    // Whether every value read comes back unchanged when written.
    bool unveraendert() const { return unveraendert_; }

    void operator()(const Satz& s) {
        const QString& c = wert(s, call);
        const QString& l = wert(s, ldk);
        const QString& q = wert(s, qth);
        const QString& d = wert(s, datum);
        const QString& z = wert(s, zeit);
        const QString& b = wert(s, band);
        const QString& m = wert(s, mode);
        if (qsos_) qsos_->append(c, l, q, d, z, b, m);
    }

  private:
    const QString& wert(const Satz& s, int feld) {
        const auto f = static_cast<size_t>(feld);
        if (!s.gesetzt[f]) {
            unveraendert_ = false;
            return leer_;
        }
        const qsizetype a = s.anfang[f];
        const qsizetype e = s.ende[f];
        const Wert& w = puffer_[f].hole(t_ + a, e - a, [&] { return rechne(feld, a, e); });
        if (!w.unveraendert) unveraendert_ = false;
        return w.text;
    }

    Wert rechne(int feld, qsizetype a, qsizetype e) const {
        qsizetype von = a;
        qsizetype bis = e;
        while (von < bis && code(t_[von]) <= 32) ++von;
        while (bis > von && code(t_[bis - 1]) <= 32) --bis;
        const QString roh = dekodiere(t_ + von, bis - von);
        QString text = roh;
        zeilenendenalsleer(text);
        text = gelesen(feld, std::move(text));
        const bool gleich = von == a && bis == e && gleichteile(geschrieben(feld, text), roh);
        return {text, gleich};
    }

    QsoListe* qsos_;
    const C* t_;
    std::array<Wertpuffer<C>, felder> puffer_;
    bool unveraendert_ = true;
    const QString leer_;
};

// Records end at "<EOR>"; an "<EOH>" before the first ends a header. False
// when the text holds no "<EOR>" at all.
template <class C, class Senke>
bool lieserecords(Abtaster<C>& ab, Senke& senke, Eigenform<C>& form, bool vollstaendig) {
    const qsizetype n = ab.groesse();
    Satz satz;
    bool eorgesehen = false;
    Tag tag;
    qsizetype stelle = 0;
    while (ab.naechster(stelle, n, tag)) {
        form.tag(ab.text(), n, tag);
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

// Room for the QSOs ahead: a record takes at least one line in nearly every
// file, and room that stays unused is never touched.
template <class C>
qsizetype zeilen(const Abtaster<C>& ab) {
    qsizetype anzahl = 1;
    for (qsizetype i = ab.finde(0, ab.groesse(), C('\n')); i >= 0;
         i = ab.finde(i + 1, ab.groesse(), C('\n')))
        ++anzahl;
    return anzahl;
}

// Reads the text; qsos null only checks. The result: whether the text is
// this program's own form.
template <class C>
bool lies(QsoListe* qsos, const C* text, qsizetype n, bool vollstaendig) {
    Abtaster<C> ab(text, n);
    if (qsos) qsos->reserve(qsos->count() + static_cast<int>(qMin<qsizetype>(zeilen(ab), 1 << 30)));
    Anhaenger<C> senke(qsos, text);
    Eigenform<C> form;
    if (lieserecords(ab, senke, form, vollstaendig)) return form.ja() && senke.unveraendert();
    Abtaster<C> zeilenweise(text, n);
    lieszeilen(zeilenweise, senke, vollstaendig);
    return n == 0;
}

bool lies16(QsoListe& qsos, const QString& text, bool vollstaendig) {
    lies(&qsos, reinterpret_cast<const char16_t*>(text.utf16()), text.size(), vollstaendig);
    return false;
}

bool eigeneform8(QByteArrayView bytes, bool vollstaendig) {
    return lies<char>(nullptr, bytes.data(), bytes.size(), vollstaendig);
}

// UTF-8 for the files of other programs, the code page for all others. A
// file in exactly our own form is ours, in the code page, even where its
// bytes happen to be valid UTF-8 as well.
bool lade(QsoListe& qsos, QByteArrayView bytes, bool vollstaendig) {
    if (utf8::hatbom(bytes)) return lies16(qsos, utf8::dekodiert(bytes.sliced(3)), vollstaendig);
    if (utf8::mitmehrbyte(bytes, !vollstaendig) && !eigeneform8(bytes, vollstaendig))
        return lies16(qsos, utf8::dekodiert(bytes), vollstaendig);
    return lies<char>(&qsos, bytes.data(), bytes.size(), vollstaendig);
}

// What was read, and the system's code of the read that failed (0: none).
struct Gelesen {
    QByteArray bytes;
    int fehler = 0;
};

// Room for the expected size and one byte more, so that the end of the
// file is seen without growing; a file that grows meanwhile is read on.
void machplatz(QByteArray& bytes, qsizetype gefuellt) {
    if (gefuellt == bytes.size()) bytes.resize(qMax<qsizetype>(bytes.size() * 2, 64 * 1024));
}

Gelesen liesalles(QIODevice& quelle) {
    Gelesen g;
    const qint64 erwartet = quelle.isSequential() ? 0 : quelle.size() - quelle.pos();
    g.bytes.resize(qMax<qint64>(erwartet, 0) + 1);
    qsizetype gefuellt = 0;
    for (;;) {
        machplatz(g.bytes, gefuellt);
        errno = 0;
        const qint64 r = quelle.read(g.bytes.data() + gefuellt, g.bytes.size() - gefuellt);
        if (r < 0) {
            g.fehler = errno != 0 ? errno : EIO;
            break;
        }
        if (r == 0) break;
        gefuellt += r;
    }
    g.bytes.resize(gefuellt);
    return g;
}

// A big log is read into one buffer; in pages of 2 MB it costs a few
// hundred page faults instead of tens of thousands.
void grosseseiten(QByteArray& bytes) {
#ifdef MADV_HUGEPAGE
    constexpr quintptr seite = 2 * 1024 * 1024;
    const auto anfang = (reinterpret_cast<quintptr>(bytes.data()) + seite - 1) & ~(seite - 1);
    const auto ende = (reinterpret_cast<quintptr>(bytes.data()) + bytes.size()) & ~(seite - 1);
    // Only advice: where the system has no such pages, nothing changes.
    if (ende > anfang) ::madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE);
#else
    Q_UNUSED(bytes);
#endif
}

Gelesen liesalles(int fd, qint64 erwartet) {
    Gelesen g;
    g.bytes.resize(erwartet + 1);
    grosseseiten(g.bytes);
    qsizetype gefuellt = 0;
    for (;;) {
        machplatz(g.bytes, gefuellt);
        const ssize_t r =
            ::read(fd, g.bytes.data() + gefuellt, static_cast<size_t>(g.bytes.size() - gefuellt));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            g.fehler = errno;
            break;
        }
        if (r == 0) break;
        gefuellt += r;
    }
    g.bytes.resize(gefuellt);
    return g;
}

class Deskriptor {
  public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() { ::close(fd_); }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

  private:
    int fd_;
};

// Only A to Z are the capitals of a to z here, as in the reader: Qt's
// case folding would also take the Kelvin sign for a k.
bool gleichername(QStringView tagname, QStringView name) {
    if (tagname.size() != name.size()) return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (klein(tagname[i].unicode()) != klein(name[i].unicode())) return false;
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
    const Gelesen g = liesalles(quelle);
    Logstand s = ladeqsos(qsos, g.bytes, g.fehler == 0);
    if (g.fehler != 0) throw EAFehler::ausSystemcode(g.fehler, name);
    return s;
}

Logstand ladeqsos(QsoListe& qsos, const QString& datei) {
    errno = 0;
    const int fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw systemfehler(datei);
    const Deskriptor halter(fd);
    const Dateistand stand = Dateistand::vondeskriptor(fd);
    const Gelesen g = liesalles(fd, stand.groesse);
    Logstand s = ladeqsos(qsos, g.bytes, g.fehler == 0);
    if (g.fehler != 0) throw EAFehler::ausSystemcode(g.fehler, datei);
    s.stand = stand;
    return s;
}
