#include "check/einlesen.h"

#include "check/pruefung.h"
#include "log/qsoliste.h"

#include <QDate>
#include <QSet>

namespace {

// Between the fields of a key: no value read holds it.
constexpr QChar trenner = u'\x1f';

template <class Text>
QString schluessel(std::initializer_list<Text> teile) {
    QString s;
    for (const Text& t : teile) {
        s += t;
        s += trenner;
    }
    return s;
}

QString qsoschluessel(const Felder& q) {
    return schluessel<QStringView>({q.call, q.datum, q.zeit, q.band, q.mode});
}

QString kreisschluessel(const Felder& q) {
    return schluessel<QStringView>({q.ldk, q.band, q.mode});
}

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

Felder felder(const QsoListe& log, int i) {
    Felder f;
    QString* ziele[] = {&f.call, &f.ldk, &f.standort, &f.datum, &f.zeit, &f.band, &f.mode};
    for (int k = 0; k < Feldnummer::anzahl; ++k) *ziele[k] = log.feld(i, k).toString();
    return f;
}

// The codes of the list's lines, by the rule of ldkbekannt: the text before
// the first ";".
QSet<QString> listencodes(const QStringList& zeilen) {
    QSet<QString> codes;
    for (const QString& zeile : zeilen) {
        const qsizetype semikolon = zeile.indexOf(u';');
        if (semikolon > 0) codes.insert(zeile.left(semikolon));
    }
    return codes;
}

class Richter {
  public:
    Richter(const QsoListe& log, const QStringList& ldkliste) : codes_(listencodes(ldkliste)) {
        for (int i = 0; i < log.count(); ++i) {
            const Felder f = felder(log, i);
            imlog_.insert(qsoschluessel(f));
            gearbeitet_.insert(kreisschluessel(f));
        }
    }

    Einlesestatus urteil(const Felder& q, QString& grund) {
        grund = unlesbar(q);
        if (!grund.isEmpty()) return Einlesestatus::unlesbar;
        const QString qso = qsoschluessel(q);
        if (imlog_.contains(qso)) return Einlesestatus::imlog;
        if (gesehen_.contains(qso)) return Einlesestatus::doppelt;
        gesehen_.insert(qso);
        if (q.ldk.isEmpty()) return Einlesestatus::ohneldk;
        if (!codes_.contains(q.ldk)) return Einlesestatus::unbekannt;
        const QString kreis = kreisschluessel(q);
        if (gearbeitet_.contains(kreis)) return Einlesestatus::wiederholung;
        gearbeitet_.insert(kreis);
        return Einlesestatus::neu;
    }

  private:
    QSet<QString> codes_;
    QSet<QString> imlog_;
    QSet<QString> gearbeitet_;
    QSet<QString> gesehen_;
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
                               const QStringList& ldkliste) {
    Richter richter(log, ldkliste);
    Einlesevorschau v;
    v.saetze.reserve(qsos.size());
    for (Felder& q : qsos) {
        Einlesesatz s{std::move(q), Einlesestatus::neu, QString()};
        s.status = richter.urteil(s.qso, s.grund);
        ++v.anzahl[static_cast<size_t>(s.status)];
        v.saetze.push_back(std::move(s));
    }
    return v;
}
