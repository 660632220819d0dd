#include "files/journal.h"

#include "files/streuwert.h"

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
    // Bytes that are not valid UTF-8 decode to replacement characters and do not encode back to
    // the same bytes, so such a field counts as damaged.
    if (text.toUtf8() != bytes) return std::nullopt;
    return text;
}

QByteArray hex(quint64 wert) {
    // Always 16 hex digits, padded with zeros on the left: 255 gives 00000000000000ff, so a value
    // has one fixed written form.
    return QByteArray::number(wert, 16).rightJustified(16, '0');
}

// The check value covers the line up to the blank before it.
QByteArray mitpruefwert(QByteArray zeile) {
    // The blank is hashed too, just as gepruefteworte hashes up to and including the last blank.
    zeile += ' ';
    zeile += hex(streuwert(zeile));
    zeile += '\n';
    return zeile;
}

// The words of a line whose check value holds; none for a damaged line.
std::optional<QList<QByteArray>> gepruefteworte(QByteArrayView zeile) {
    // The check value is the last word; a field never holds a blank, because percent-encoding
    // turns it into %20.
    const qsizetype blank = zeile.lastIndexOf(' ');
    // Compared as written: a check value in other letters is no longer the
    // one the writer wrote.
    if (blank < 0 || zeile.sliced(blank + 1) != hex(streuwert(zeile.first(blank + 1))))
        return std::nullopt;
    return zeile.first(blank).toByteArray().split(' ');
}

template <class Zahl>
std::optional<Zahl> zahl(const QByteArray& wort) {
    bool ok = false;
    const qlonglong n = wort.toLongLong(&ok);
    // Negative values and values beyond the target type fail, so a number from a damaged line
    // cannot wrap around.
    if (!ok || n < 0 || n > std::numeric_limits<Zahl>::max()) return std::nullopt;
    return static_cast<Zahl>(n);
}

std::optional<Journalkopf> kopfaus(QByteArrayView zeile) {
    const auto worte = gepruefteworte(zeile);
    // A head has exactly six words: the mark, the presence flag, size, seconds, nanoseconds and
    // the hash in hex.
    if (!worte || worte->size() != 6 || (*worte)[0] != kennung) return std::nullopt;
    Journalkopf k;
    const auto vorhanden = zahl<int>((*worte)[1]);
    const auto groesse = zahl<qint64>((*worte)[2]);
    const auto sekunden = zahl<qint64>((*worte)[3]);
    const auto nanosekunden = zahl<qint64>((*worte)[4]);
    bool ok = false;
    k.streuwert = (*worte)[5].toULongLong(&ok, 16);
    // The presence flag must be 0 or 1; any other number makes the head damaged.
    if (!vorhanden || *vorhanden > 1 || !groesse || !sekunden || !nanosekunden || !ok)
        return std::nullopt;
    k.vorhanden = *vorhanden == 1;
    k.groesse = *groesse;
    k.sekunden = *sekunden;
    k.nanosekunden = *nanosekunden;
    return k;
}

std::optional<Journaleintrag> eintragaus(QByteArrayView zeile, int nummer) {
    const auto worte = gepruefteworte(zeile);
    // Three leading words (kind, running number, index), then one encoded word per field.
    if (!worte || worte->size() != 3 + feldzahl) return std::nullopt;
    const auto art = artaus((*worte)[0]);
    const auto nr = zahl<int>((*worte)[1]);
    const auto index = zahl<int>((*worte)[2]);
    // The running number must equal the line's position, so a record that was lost, doubled or
    // moved makes its line damaged.
    if (!art || nr != nummer || !index) return std::nullopt;
    TQSO qso;
    for (int i = 0; i < feldzahl; ++i) {
        const auto text = feldaus((*worte)[3 + i]);
        if (!text) return std::nullopt;
        qso[i] = *text;
    }
    return Journaleintrag{*art, *index, qso};
}

// Checks a record against the list as it stands before the record is applied; a new QSO must go
// exactly at the end.
bool passt(const QsoListe& qsos, const Journaleintrag& e) {
    switch (e.art) {
        case Aenderung::neu:
            return e.index == qsos.count();
        case Aenderung::geaendert:
            return e.index >= 0 && e.index < qsos.count();
        case Aenderung::geloescht:
            // A removal also needs the stored QSO to match, so a replay onto a different list
            // stops here instead of removing another entry.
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

Journalinhalt liesjournal(QByteArrayView bytes) {
    Journalinhalt inhalt;
    qsizetype anfang = 0;
    for (int nummer = 0;; ++nummer) {
        const qsizetype ende = bytes.indexOf('\n', anfang);
        if (ende < 0) {
            // A crash while the line was written leaves it without its end.
            inhalt.abgerissen = anfang < bytes.size();
            return inhalt;
        }
        const QByteArrayView zeile = bytes.sliced(anfang, ende - anfang);
        if (nummer == 0) {
            const auto kopf = kopfaus(zeile);
            inhalt.kopfzustand = kopf ? Journalinhalt::Kopf::gut : Journalinhalt::Kopf::beschaedigt;
            // Nothing after a bad head is read, and gutelaenge stays 0.
            if (!kopf) return inhalt;
            inhalt.kopf = *kopf;
        } else {
            auto eintrag = eintragaus(zeile, nummer);
            if (!eintrag) {
                // The records before the damaged line stay in eintraege, and gutelaenge ends just
                // before that line.
                inhalt.beschaedigtbei = nummer;
                return inhalt;
            }
            inhalt.eintraege.push_back(std::move(*eintrag));
        }
        anfang = ende + 1;
        // Set only after a line has passed its checks, so it always ends right after the last good
        // line's line end.
        inhalt.gutelaenge = anfang;
    }
}

int wendean(QsoListe& qsos, const std::vector<Journaleintrag>& eintraege) {
    int angewandt = 0;
    for (const Journaleintrag& e : eintraege) {
        // The records before this one stay applied; the caller compares the returned count with
        // the number of records to see where replay stopped.
        if (!passt(qsos, e)) return angewandt;
        switch (e.art) {
            case Aenderung::neu:
                qsos.append(e.qso);
                break;
            case Aenderung::geaendert:
                qsos.overwrite(e.index, e.qso);
                break;
            case Aenderung::geloescht:
                qsos.remove(e.index);
                break;
        }
        ++angewandt;
    }
    return angewandt;
}
