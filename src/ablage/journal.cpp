#include "ablage/journal.h"

#include "datei/streuwert.h"

#include <QList>
#include <limits>
#include <optional>

namespace {

constexpr QByteArrayView kennung = "KWJ1";
constexpr int feldzahl = Feldnummer::anzahl;

const char* artname(Aenderung art) {
    switch (art) {
        case Aenderung::neu:
            return "neu";
        case Aenderung::geaendert:
            return "aendern";
        case Aenderung::geloescht:
            return "loeschen";
    }
    return "";
}

std::optional<Aenderung> artaus(QByteArrayView name) {
    for (Aenderung art : {Aenderung::neu, Aenderung::geaendert, Aenderung::geloescht})
        if (name == artname(art)) return art;
    return std::nullopt;
}

// A text goes in as "=" and its UTF-8 bytes, percent-encoded, so that no
// blank and no line end of a field can break the line apart.
QByteArray feld(const QString& text) {
    return '=' + text.toUtf8().toPercentEncoding(":.,;/()");
}

std::optional<QString> feldaus(const QByteArray& wort) {
    if (!wort.startsWith('=')) return std::nullopt;
    const QByteArray bytes = QByteArray::fromPercentEncoding(wort.mid(1));
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes) return std::nullopt;
    return text;
}

QByteArray hex(quint64 wert) {
    return QByteArray::number(wert, 16).rightJustified(16, '0');
}

// The check value covers the line up to the blank before it.
QByteArray mitpruefwert(QByteArray zeile) {
    zeile += ' ';
    zeile += hex(streuwert(zeile));
    zeile += '\n';
    return zeile;
}

// A line is its words and its check value, a blank before each but the
// first: no word holds a blank, so the check value follows the blank after
// the last word.
constexpr int kopfworte = 6;
constexpr int eintragsworte = 3 + feldzahl;
constexpr qsizetype pruefstellen = 16;

// The printable ASCII of the words; any other byte is no part of a line.
bool sauber(uchar c) {
    return c >= 0x20 && c < 0x7F;
}

// Where the check value of a line of so many words ends; -1 when it does
// not hold.
qsizetype pruefende(QByteArrayView zeile, int worte) {
    qsizetype blank = -1;
    for (int i = 0; i < worte; ++i) {
        blank = zeile.indexOf(' ', blank + 1);
        if (blank < 0) return -1;
    }
    const qsizetype ende = blank + 1 + pruefstellen;
    // Compared as written: a check value in other letters is no longer the
    // one the writer wrote.
    if (zeile.size() < ende ||
        zeile.sliced(blank + 1, pruefstellen) != hex(streuwert(zeile.first(blank + 1))))
        return -1;
    return ende;
}

template <class Zahl>
std::optional<Zahl> zahl(const QByteArray& wort) {
    bool ok = false;
    const qlonglong n = wort.toLongLong(&ok);
    if (!ok || n < 0 || n > std::numeric_limits<Zahl>::max()) return std::nullopt;
    return static_cast<Zahl>(n);
}

std::optional<Journalkopf> kopfaus(const std::optional<QList<QByteArray>>& worte) {
    if (!worte || (*worte)[0] != kennung) return std::nullopt;
    Journalkopf k;
    const auto vorhanden = zahl<int>((*worte)[1]);
    const auto groesse = zahl<qint64>((*worte)[2]);
    const auto sekunden = zahl<qint64>((*worte)[3]);
    const auto nanosekunden = zahl<qint64>((*worte)[4]);
    bool ok = false;
    k.streuwert = (*worte)[5].toULongLong(&ok, 16);
    if (!vorhanden || *vorhanden > 1 || !groesse || !sekunden || !nanosekunden || !ok)
        return std::nullopt;
    k.vorhanden = *vorhanden == 1;
    k.groesse = *groesse;
    k.sekunden = *sekunden;
    k.nanosekunden = *nanosekunden;
    return k;
}

std::optional<Journaleintrag> eintragaus(const std::optional<QList<QByteArray>>& worte,
                                         int nummer) {
    if (!worte) return std::nullopt;
    const auto art = artaus((*worte)[0]);
    const auto nr = zahl<int>((*worte)[1]);
    const auto index = zahl<int>((*worte)[2]);
    if (!art || nr != nummer || !index) return std::nullopt;
    TQSO qso;
    for (int i = 0; i < feldzahl; ++i) {
        const auto text = feldaus((*worte)[3 + i]);
        if (!text) return std::nullopt;
        qso[i] = *text;
    }
    return Journaleintrag{*art, *index, qso};
}

bool passt(const QsoListe& qsos, const Journaleintrag& e) {
    switch (e.art) {
        case Aenderung::neu:
            return e.index == qsos.count();
        case Aenderung::geaendert:
            return e.index >= 0 && e.index < qsos.count();
        case Aenderung::geloescht:
            return e.index >= 0 && e.index < qsos.count() && qsos.read(e.index) == e.qso;
    }
    return false;
}

}  // namespace

QByteArray kopfzeile(const Journalkopf& kopf) {
    return mitpruefwert(kennung.toByteArray() + ' ' + QByteArray::number(kopf.vorhanden ? 1 : 0) +
                        ' ' + QByteArray::number(kopf.groesse) + ' ' +
                        QByteArray::number(kopf.sekunden) + ' ' +
                        QByteArray::number(kopf.nanosekunden) + ' ' + hex(kopf.streuwert));
}

QByteArray eintragzeile(int nummer, const Journaleintrag& e) {
    const TQSO& q = e.qso;
    QByteArray zeile = artname(e.art);
    zeile += ' ' + QByteArray::number(nummer) + ' ' + QByteArray::number(e.index);
    for (int f = 0; f < feldzahl; ++f) zeile += ' ' + feld(q[f]);
    return mitpruefwert(zeile);
}

Journalleser::Journalleser(Quelle quelle, qint64 grenze, qsizetype zeilen)
    : quelle_(std::move(quelle)), grenze_(grenze), zeilengrenze_(zeilen) {}

Kopfzustand Journalleser::kopf(Journalkopf& kopf) {
    const auto w = worte(kopfworte);
    if (const auto k = kopfaus(w)) {
        kopf = *k;
        return Kopfzustand::gut;
    }
    if (w) {
        gutelaenge_ = 0;
        return Kopfzustand::beschaedigt;
    }
    // Torn off before its head was whole: nothing to take over.
    return schluss_ == Schluss::ende || schluss_ == Schluss::abgerissen ? Kopfzustand::fehlt
                                                                        : Kopfzustand::beschaedigt;
}

std::optional<Journaleintrag> Journalleser::naechster() {
    if (danachschaden_) {
        schliesse(Schluss::beschaedigt);
        return std::nullopt;
    }
    const qint64 vorher = gutelaenge_;
    const bool endevorher = zeilenende_;
    auto eintrag = eintragaus(worte(eintragsworte), gelesen_ + 1);
    if (!eintrag) {
        if (schluss_ == Schluss::ende && gutelaenge_ != vorher) schliesse(Schluss::beschaedigt);
        gutelaenge_ = vorher;
        zeilenende_ = endevorher;
        danachschaden_ = false;
        return std::nullopt;
    }
    ++gelesen_;
    return eintrag;
}

// The words of the next line before its check value, when it holds. Sets
// the good length to the line's end, and the end of the reading when it
// is none.
std::optional<QList<QByteArray>> Journalleser::worte(int anzahl) {
    const qint64 davor = vorpuffer_ + anfang_;
    const Zeile z = zeile();
    if (z.art == Art::keine) return schliesse(Schluss::ende), std::nullopt;
    if (z.art == Art::fremd) return schliesse(Schluss::beschaedigt), std::nullopt;
    const qsizetype ende = z.art == Art::sauber ? pruefende(z.text, anzahl) : -1;
    if (ende < 0) {
        schliesse(z.ende ? Schluss::beschaedigt : Schluss::abgerissen);
        return std::nullopt;
    }
    // Whole whatever follows it; but what follows is no record.
    danachschaden_ = ende < z.text.size();
    zeilenende_ = z.ende && !danachschaden_;
    gutelaenge_ = davor + ende + (zeilenende_ ? 1 : 0);
    return z.text.first(ende - pruefstellen - 1).toByteArray().split(' ');
}

void Journalleser::schliesse(Schluss schluss) {
    schluss_ = ueber_ ? Schluss::zugross : schluss;
}

// The next line, without its line end. A byte that no line holds makes it
// foreign at once: the rest of it is only looked through for its end,
// and kept in memory no more than a line that is too long.
Journalleser::Zeile Journalleser::zeile() {
    qsizetype stelle = anfang_;
    qint64 verworfen = 0;
    bool fremd = false;
    for (;;) {
        for (; stelle < puffer_.size(); ++stelle) {
            const auto c = static_cast<uchar>(puffer_[stelle]);
            if (c == '\n') {
                const Zeile z{fremd ? Art::fremd : Art::sauber,
                              QByteArrayView(puffer_).sliced(anfang_, stelle - anfang_), true};
                anfang_ = stelle + 1;
                return z;
            }
            fremd = fremd || !sauber(c);
        }
        const qint64 laenge = verworfen + (stelle - anfang_);
        if (laenge > zeilengrenze_) return {Art::fremd, {}, false};
        if (fremd) {
            verworfen = laenge;
            vorpuffer_ += puffer_.size();
            puffer_.clear();
            anfang_ = stelle = 0;
        }
        const qsizetype versetzt = anfang_;
        if (!nachladen()) {
            const Zeile z{laenge == 0 ? Art::keine
                          : fremd     ? Art::abgerissen
                                      : Art::sauber,
                          QByteArrayView(puffer_).sliced(anfang_), false};
            anfang_ = puffer_.size();
            return z;
        }
        stelle -= versetzt;
    }
}

// Moves the line at hand to the front of the buffer and reads on behind it.
bool Journalleser::nachladen() {
    if (quelleleer_) return false;
    vorpuffer_ += anfang_;
    puffer_.remove(0, anfang_);
    anfang_ = 0;
    constexpr qint64 stueck = 64 * 1024;
    const qint64 platz = qMin(stueck, grenze_ - geladen_);
    if (platz <= 0) {
        // One byte more tells a journal of exactly grenze bytes from a
        // larger one.
        char probe = 0;
        ueber_ = quelle_(&probe, 1) > 0;
        quelleleer_ = true;
        return false;
    }
    const qsizetype alt = puffer_.size();
    puffer_.resize(alt + platz);
    const qint64 n = quelle_(puffer_.data() + alt, platz);
    puffer_.resize(alt + n);
    geladen_ += n;
    quelleleer_ = n == 0;
    return n > 0;
}

bool wendean(QsoListe& qsos, const Journaleintrag& e) {
    if (!passt(qsos, e)) return false;
    const TQSO& q = e.qso;
    switch (e.art) {
        case Aenderung::neu:
            qsos.append(q);
            break;
        case Aenderung::geaendert:
            qsos.overwrite(e.index, q);
            break;
        case Aenderung::geloescht:
            qsos.remove(e.index);
            break;
    }
    return true;
}
