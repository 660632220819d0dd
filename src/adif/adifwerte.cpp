#include "adif/adifwerte.h"

#include "text/anfaenge.h"
#include "text/codepage.h"

namespace adif {
namespace {

void grossascii(QString& wert) {
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const char16_t c = wert.at(i).unicode();
        if (c >= u'a' && c <= u'z') wert[i] = QChar(c - 32);
    }
}

void kleinascii(QString& wert) {
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const char16_t c = wert.at(i).unicode();
        if (c >= u'A' && c <= u'Z') wert[i] = QChar(c + 32);
    }
}

// Only a lower-case letter that the code page keeps counts: one that the
// writer turns into "?" (such as the ź of Łódź) would decide the case of
// the first read and then no more.
bool hatkleinbuchstaben(const QString& wert) {
    for (const QChar c : wert)
        if (c.isLower() && codepage::zuansi(QString(c)) != "?") return true;
    return false;
}

// The pieces one after the other, in a single allocation: dates and times
// are the values a big log holds most different ones of.
template <class... Teil>
QString verbunden(const Teil&... teile) {
    QString ergebnis;
    ergebnis.reserve((QStringView(teile).size() + ...));
    (ergebnis.append(teile), ...);
    return ergebnis;
}

// yyyymmdd becomes dd.mm.yyyy and hhmm hh:mm, by position alone.
QString datumgelesen(const QString& d) {
    if (d.size() != 8) return d;
    const QStringView v(d);
    return verbunden(v.mid(6, 2), QStringView(u"."), v.mid(4, 2), QStringView(u"."), v.left(4));
}

QString zeitgelesen(const QString& z) {
    if (z.size() != 4) return z;
    const QStringView v(z);
    return verbunden(v.left(2), QStringView(u":"), v.mid(2, 2));
}

QString bandgelesen(const QString& b) {
    const qsizetype k = bandluecke(b);
    if (k < 0) return b;
    const QStringView v(b);
    return verbunden(v.left(k), QStringView(u" "), v.mid(k));
}

bool beginntwort(const QString& s, qsizetype i) {
    if (i == 0) return true;
    const QChar vor = s.at(i - 1);
    return vor == u' ' || vor == u'-' || vor == u'.';
}

// Another program's location in capitals (MÜNCHEN, ÜBERLINGEN) is lowered
// but for the first letter of each word, which is what lowering and then
// raising the initials would give, umlauts included. A location in mixed
// case keeps its case. Capitals are judged after the initials were raised:
// bONN would else be held as BONN and come back as Bonn from the next read.
QString standortgelesen(QString s) {
    s = grossanfaenge(std::move(s));
    if (!hatkleinbuchstaben(s))
        for (qsizetype i = 0; i < s.size(); ++i)
            if (s.at(i).isUpper() && !beginntwort(s, i)) s[i] = s.at(i).toLower();
    return s;
}

// The band rule: 6m, 20m, 160m and 70cm get their blank back.
qsizetype luecke(qsizetype laenge, bool ist160m) {
    switch (laenge) {
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return ist160m ? 3 : 2;
        default:
            return -1;
    }
}

bool istgespeichertesdatum(QStringView d) {
    return d.size() == 10 && d.at(2) == u'.' && d.at(5) == u'.';
}

bool istgespeichertezeit(QStringView z) {
    return z.size() == 5 && z.at(2) == u':';
}

// The writer drops the band's first blank only where the reader puts it
// back, so that no band text changes on its way through the file.
qsizetype wegfallendeluecke(QStringView b) {
    const qsizetype j = b.indexOf(u' ');
    if (j < 0) return -1;
    const QStringView w = b;
    const QStringView muster(u"160m");
    const bool ist160m = b.size() == 5 &&
                         w.left(j).compare(muster.left(j), Qt::CaseInsensitive) == 0 &&
                         w.mid(j + 1).compare(muster.mid(j), Qt::CaseInsensitive) == 0;
    const qsizetype k = luecke(b.size() - 1, ist160m);
    if (k < j) return -1;
    for (qsizetype i = j; i <= k; ++i)
        if (b.at(i) != u' ') return -1;
    return j;
}

}  // namespace

qsizetype bandluecke(QStringView b) {
    return luecke(b.size(), b.compare(u"160m", Qt::CaseInsensitive) == 0);
}

QString gelesen(int feld, QString wert) {
    switch (feld) {
        case call:
        case ldk:
        case mode:
            grossascii(wert);
            return wert;
        case datum:
            kleinascii(wert);
            return datumgelesen(wert);
        case zeit:
            kleinascii(wert);
            return zeitgelesen(wert);
        case band:
            kleinascii(wert);
            return bandgelesen(wert);
        case qth:
            return standortgelesen(std::move(wert));
        default:
            return wert;
    }
}

Teile geschrieben(int feld, QStringView wert) {
    const QStringView w = wert;
    if (feld == datum && istgespeichertesdatum(wert))
        return {{w.mid(6, 4), w.mid(3, 2), w.mid(0, 2)}, 3};
    if (feld == zeit && istgespeichertezeit(wert)) return {{w.mid(0, 2), w.mid(3, 2)}, 2};
    if (feld == band) {
        const qsizetype j = wegfallendeluecke(wert);
        if (j >= 0) return {{w.left(j), w.mid(j + 1)}, 2};
    }
    return {{w}, 1};
}

QString zusammen(const Teile& teile) {
    QString s;
    for (int i = 0; i < teile.anzahl; ++i) s += teile.teil[static_cast<size_t>(i)];
    return s;
}

}  // namespace adif
