#include "check/einlesen.h"

#include "check/ldkbekannt.h"
#include "check/pruefung.h"
#include "log/qsoliste.h"

#include <QDate>
#include <QHashFunctions>
#include <QSet>
#include <optional>
#include <unordered_map>

namespace {

// The fields that make a QSO the same as one in the log, and those of a
// district worked on a band in a mode.
constexpr std::array<int, 5> qsofelder = {Feldnummer::call, Feldnummer::datum, Feldnummer::zeit,
                                          Feldnummer::band, Feldnummer::mode};
constexpr std::array<int, 3> kreisfelder = {Feldnummer::ldk, Feldnummer::band, Feldnummer::mode};

// QSOs of the log and of the file, found by some of their fields. A hash
// of the fields picks the candidates, which are then compared field by
// field: no key text is built, and no two QSOs are taken for the same by
// chance.
template <size_t N>
class Verzeichnis {
  public:
    Verzeichnis(const std::array<int, N>& felder, const QsoListe& log,
                const std::vector<Einlesesatz>& saetze)
        : felder_(felder), log_(log), saetze_(saetze) {
        stellen_.reserve(static_cast<size_t>(log.count()));
        for (int i = 0; i < log.count(); ++i)
            stellen_.emplace(streu([&](int k) { return log.feld(i, k); }), i);
    }

    // An equal QSO: from 0 the index of one of the log, below 0 one of the
    // file's records (see nimmauf).
    std::optional<int> finde(const Felder& q) const {
        const auto [von, bis] =
            stellen_.equal_range(streu([&](int k) { return QStringView(q[k]); }));
        for (auto s = von; s != bis; ++s)
            if (gleich(s->second, q)) return s->second;
        return std::nullopt;
    }

    // Record s of the file, to be found from now on.
    void nimmauf(int s) {
        const Felder& q = saetze_[static_cast<size_t>(s)].qso;
        stellen_.emplace(streu([&](int k) { return QStringView(q[k]); }), -1 - s);
    }

  private:
    template <class Feld>
    size_t streu(Feld&& f) const {
        size_t h = 0;
        for (int k : felder_) h = qHashMulti(h, f(k));
        return h;
    }

    // Below 0: record -1 - stelle of the file.
    bool gleich(int stelle, const Felder& q) const {
        for (int k : felder_) {
            const QStringView da =
                stelle >= 0 ? log_.feld(stelle, k)
                            : QStringView(saetze_[static_cast<size_t>(-1 - stelle)].qso[k]);
            if (da != q[k]) return false;
        }
        return true;
    }

    std::array<int, N> felder_;
    const QsoListe& log_;
    const std::vector<Einlesesatz>& saetze_;
    std::unordered_multimap<size_t, int> stellen_;
};

int ziffern(QStringView t, qsizetype von, qsizetype n) {
    int wert = 0;
    for (qsizetype i = von; i < von + n; ++i) {
        if (!t[i].isDigit() || t[i].unicode() > u'9') return -1;
        wert = wert * 10 + (t[i].unicode() - u'0');
    }
    return wert;
}

// dd.mm.yyyy and hh:mm, a day and a time that exist; by hand, since Qt's
// parsing of a format costs more than all the rest of a big preview.
QDate datumvon(QStringView d) {
    if (d.size() != 10 || d[2] != u'.' || d[5] != u'.') return QDate();
    return QDate(ziffern(d, 6, 4), ziffern(d, 3, 2), ziffern(d, 0, 2));
}

bool istzeit(QStringView z) {
    if (z.size() != 5 || z[2] != u':') return false;
    const int h = ziffern(z, 0, 2);
    const int m = ziffern(z, 3, 2);
    return h >= 0 && h < 24 && m >= 0 && m < 60;
}

QString meldung(int code, const QString& wert = QString()) {
    const QString text = QString::fromUtf16(pruefmeldung(code)->text);
    return wert.isNull() ? text : QStringLiteral("%1: „%2“").arg(text, wert);
}

// Why the QSO cannot be taken; empty when it can. The texts are the check's.
QString unlesbar(const Felder& q) {
    if (q.call.isEmpty()) return meldung(11);
    if (q.datum.isEmpty()) return meldung(13);
    const QDate datum = datumvon(q.datum);
    if (!datum.isValid()) return meldung(23, q.datum);
    if (datum.year() < 2004) return meldung(2, q.datum);
    if (q.zeit.isEmpty()) return meldung(14);
    if (!istzeit(q.zeit)) return meldung(24, q.zeit);
    if (q.band.isEmpty()) return meldung(15);
    if (q.mode.isEmpty()) return meldung(16);
    return QString();
}

class Richter {
  public:
    Richter(const QsoListe& log, const Kreisliste& ldkliste, const std::vector<Einlesesatz>& saetze)
        : ldkliste_(ldkliste), qsos_(qsofelder, log, saetze), kreise_(kreisfelder, log, saetze) {}

    // Judges record s, given those before it.
    Einlesestatus urteil(int s, const Felder& q, QString& grund) {
        grund = unlesbar(q);
        if (!grund.isEmpty()) return Einlesestatus::unlesbar;
        if (const auto gleiches = qsos_.finde(q))
            return *gleiches >= 0 ? Einlesestatus::imlog : Einlesestatus::doppelt;
        qsos_.nimmauf(s);
        if (q.ldk.isEmpty()) return Einlesestatus::ohneldk;
        if (!ldkbekannt(ldkliste_, q.ldk)) return Einlesestatus::unbekannt;
        if (kreise_.finde(q)) return Einlesestatus::wiederholung;
        kreise_.nimmauf(s);
        return Einlesestatus::neu;
    }

  private:
    const Kreisliste& ldkliste_;
    Verzeichnis<qsofelder.size()> qsos_;
    Verzeichnis<kreisfelder.size()> kreise_;
};

}  // namespace

QString statustext(Einlesestatus status) {
    switch (status) {
        case Einlesestatus::neu:
            return QStringLiteral("neu");
        case Einlesestatus::wiederholung:
            return QStringLiteral("Wiederholung");
        case Einlesestatus::imlog:
            return QStringLiteral("schon im Log");
        case Einlesestatus::doppelt:
            return QStringLiteral("doppelt in der Datei");
        case Einlesestatus::unbekannt:
            return QStringLiteral("LDK nicht in der Liste");
        case Einlesestatus::ohneldk:
            return QStringLiteral("ohne LDK");
        case Einlesestatus::unlesbar:
        case Einlesestatus::anzahl:
            break;
    }
    return QStringLiteral("unlesbar");
}

bool Einlesewahl::nimmt(Einlesestatus status) const {
    switch (status) {
        case Einlesestatus::neu:
            return neue;
        case Einlesestatus::wiederholung:
            return wiederholungen;
        case Einlesestatus::unbekannt:
        case Einlesestatus::ohneldk:
            return ohnekreis;
        default:
            return false;
    }
}

int Einlesevorschau::zunehmend(const Einlesewahl& wahl) const {
    int n = 0;
    for (size_t s = 0; s < anzahl.size(); ++s)
        if (wahl.nimmt(static_cast<Einlesestatus>(s))) n += anzahl[s];
    return n;
}

std::vector<Felder> Einlesevorschau::zunehmen(const Einlesewahl& wahl) const {
    std::vector<Felder> qsos;
    for (const Einlesesatz& s : saetze)
        if (wahl.nimmt(s.status)) qsos.push_back(s.qso);
    return qsos;
}

Einlesevorschau pruefeeinlesen(std::vector<Felder> qsos, const QsoListe& log,
                               const Kreisliste& ldkliste) {
    Einlesevorschau v;
    v.saetze.reserve(qsos.size());
    Richter richter(log, ldkliste, v.saetze);
    for (Felder& q : qsos) {
        v.saetze.push_back({std::move(q), Einlesestatus::neu, QString()});
        Einlesesatz& s = v.saetze.back();
        s.status = richter.urteil(static_cast<int>(v.saetze.size()) - 1, s.qso, s.grund);
        ++v.anzahl[static_cast<size_t>(s.status)];
    }
    return v;
}
