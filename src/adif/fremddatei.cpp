#include "adif/fremddatei.h"

#include "adif/adifabtaster.h"
#include "adif/adifdatei.h"
#include "adif/adifwerte.h"
#include "adif/anhaenger.h"
#include "adif/fremdwerte.h"
#include "datei/ganzlesen.h"
#include "datei/lesedatei.h"

#include <algorithm>

using adif::Abtaster;
using adif::Tag;

namespace {

// As many as the choice of the district's field shows of each, taken from
// the first records that hold the field: enough to know it by.
constexpr int beispielzahl = 3;
constexpr int beispielsaetze = 200;

const char16_t* zeichen(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}

}  // namespace

Fremddatei::Fremddatei(QByteArrayView bytes) : text_(adiftext(bytes)) {
    if (!liesrecords()) lieszeilen();
    const auto nr = [this](const char16_t* name) { return feld(QStringView(name)); };
    ldk_ = nr(u"ldk");
    eigene_ = {nr(u"call"), nr(u"qth"),  nr(u"qso_date"), nr(u"time_on"),
               nr(u"band"), nr(u"freq"), nr(u"mode"),     nr(u"submode")};
}

// Records mostly hold their fields in the same order: the field that
// followed the previous one last time is tried before the table.
int Fremddatei::nummer(QStringView name) {
    const int vermutet = folge_.empty() || vorige_ < 0 ? -1 : folge_[static_cast<size_t>(vorige_)];
    if (vermutet >= 0 && adif::gleichername(namen_[vermutet], name)) return merke(vermutet);
    suche_.resize(name.size());
    for (qsizetype i = 0; i < name.size(); ++i)
        suche_[i] = QChar(static_cast<char16_t>(adif::gesenkt(name[i].unicode())));
    const auto gefunden = nummern_.constFind(suche_);
    if (gefunden != nummern_.constEnd()) return merke(*gefunden);
    const int n = static_cast<int>(namen_.size());
    namen_ << QString(suche_.constData(), suche_.size());
    nummern_.insert(namen_.back(), n);
    folge_.push_back(-1);
    return merke(n);
}

int Fremddatei::merke(int feld) {
    if (vorige_ >= 0) folge_[static_cast<size_t>(vorige_)] = feld;
    vorige_ = feld;
    return feld;
}

// The first field of each name in a record counts, as in the reader.
void Fremddatei::nimm(int feld, qsizetype von, qsizetype bis) {
    for (size_t i = static_cast<size_t>(anfaenge_.back()); i < stellen_.size(); ++i)
        if (stellen_[i].feld == feld) return;
    stellen_.push_back({feld, von, bis});
}

void Fremddatei::schliesse() {
    anfaenge_.push_back(static_cast<qsizetype>(stellen_.size()));
}

void Fremddatei::verwirf() {
    stellen_.resize(static_cast<size_t>(anfaenge_.back()));
}

// Records end at "<EOR>"; an "<EOH>" before the first ends a header.
// False: the text has no "<EOR>".
bool Fremddatei::liesrecords() {
    Abtaster<char16_t> ab(zeichen(text_), text_.size());
    const qsizetype n = text_.size();
    bool eorgesehen = false;
    // The reader takes what follows the last "<EOR>" only when it holds one
    // of the seven fields of a QSO, as the scanner tells them.
    bool mitfeld = false;
    Tag tag;
    for (qsizetype stelle = 0; ab.naechster(stelle, n, tag); stelle = tag.weiter) {
        if (tag.feld == adif::eor) {
            schliesse();
            eorgesehen = true;
            mitfeld = false;
        } else if (tag.feld == adif::eoh) {
            if (!eorgesehen) {
                verwirf();
                mitfeld = false;
            }
        } else {
            mitfeld = mitfeld || tag.feld != adif::anderes;
            nimm(nummer(QStringView(text_).mid(tag.anfang + 1, tag.namelaenge)), tag.wertanfang,
                 tag.wertende);
        }
    }
    if (eorgesehen && mitfeld)
        schliesse();
    else
        verwirf();
    return eorgesehen;
}

// A text without "<EOR>" is read a record per line. A line without "<" or
// with "<EOH>" gives none; every other line gives one.
void Fremddatei::lieszeilen() {
    Abtaster<char16_t> ab(zeichen(text_), text_.size());
    const qsizetype n = text_.size();
    adif::Zeilenenden enden(ab);
    for (qsizetype anfang = 0; anfang < n;) {
        const qsizetype zeilenende = enden.nach(anfang, n);
        const qsizetype ende = zeilenende < 0 ? n : zeilenende;
        if (ab.finde(anfang, ende, u'<') >= 0) {
            bool kopf = false;
            Tag tag;
            for (qsizetype stelle = anfang; ab.naechster(stelle, ende, tag); stelle = tag.weiter) {
                if (tag.feld == adif::eoh) kopf = true;
                if (tag.feld != adif::eor && tag.feld != adif::eoh)
                    nimm(nummer(QStringView(text_).mid(tag.anfang + 1, tag.namelaenge)),
                         tag.wertanfang, tag.wertende);
            }
            if (kopf)
                verwirf();
            else
                schliesse();
        }
        anfang = ende + 1;
    }
}

int Fremddatei::feld(QStringView name) const {
    QString gesenkt = name.toString();
    for (QChar& c : gesenkt) c = QChar(static_cast<char16_t>(adif::gesenkt(c.unicode())));
    return nummern_.value(gesenkt, keines);
}

QString Fremddatei::wert(int satz, int feld) const {
    if (feld == keines) return QString();
    const auto von = static_cast<size_t>(anfaenge_[static_cast<size_t>(satz)]);
    const auto bis = static_cast<size_t>(anfaenge_[static_cast<size_t>(satz) + 1]);
    for (size_t i = von; i < bis; ++i) {
        const Stelle& s = stellen_[i];
        if (s.feld == feld) return adif::wertimtext(text_, s.von, s.bis);
    }
    return QString();
}

// Each field's values as a district would take them, from the first
// records that hold the field, as many as a sample takes; returns how many
// each field gave.
template <class Tue>
std::vector<int> Fremddatei::stichprobe(Tue&& tue) const {
    std::vector<int> angesehen(static_cast<size_t>(namen_.size()));
    for (int s = 0; s < saetze(); ++s) {
        const auto von = static_cast<size_t>(anfaenge_[static_cast<size_t>(s)]);
        const auto bis = static_cast<size_t>(anfaenge_[static_cast<size_t>(s) + 1]);
        for (size_t i = von; i < bis; ++i) {
            const int f = stellen_[i].feld;
            if (angesehen[static_cast<size_t>(f)]++ >= beispielsaetze) continue;
            tue(static_cast<size_t>(f), adif::gelesen(adif::ldk, wert(s, f)));
        }
    }
    for (int& n : angesehen) n = std::min(n, beispielsaetze);
    return angesehen;
}

// Names that only the header holds are left out.
std::vector<Fremdfeld> Fremddatei::felder() const {
    const auto n = static_cast<size_t>(namen_.size());
    std::vector<Fremdfeld> liste(n);
    const std::vector<int> angesehen = stichprobe([&](size_t f, const QString& w) {
        QStringList& beispiele = liste[f].beispiele;
        if (beispiele.size() < beispielzahl && !w.isEmpty() && !beispiele.contains(w))
            beispiele << w;
    });
    std::vector<Fremdfeld> ergebnis;
    for (size_t f = 0; f < n; ++f) {
        if (angesehen[f] == 0) continue;
        liste[f].name = namen_[static_cast<qsizetype>(f)].toUpper();
        ergebnis.push_back(std::move(liste[f]));
    }
    return ergebnis;
}

int Fremddatei::vermutetesldkfeld(const Kreisliste& ldkliste) const {
    std::vector<int> bekannt(static_cast<size_t>(namen_.size()));
    const std::vector<int> angesehen = stichprobe([&](size_t f, const QString& w) {
        if (!w.isEmpty() && ldkliste.bekannt(w)) ++bekannt[f];
    });
    int bestes = keines;
    for (size_t f = 0; f < bekannt.size(); ++f)
        if (bekannt[f] > 0 && 2 * bekannt[f] >= angesehen[f] &&
            (bestes == keines || bekannt[f] > bekannt[static_cast<size_t>(bestes)]))
            bestes = static_cast<int>(f);
    return bestes;
}

Felder Fremddatei::qso(int satz, int ldkfeld) const {
    const auto w = [&](int feld) { return wert(satz, feld); };
    const Eigene& e = eigene_;
    Felder f;
    f.call = adif::gelesen(adif::call, w(e.call));
    f.ldk = adif::gelesen(adif::ldk, w(ldkfeld));
    f.standort = adif::gelesen(adif::qth, w(e.qth));
    f.datum = fremd::datum(w(e.datum));
    f.zeit = fremd::zeit(w(e.zeit));
    f.band = fremd::band(w(e.band), w(e.freq));
    f.mode = fremd::mode(w(e.mode), w(e.submode));
    return f;
}

Fremddatei liesfremddatei(const QString& datei) {
    return Fremddatei(liesdatei(datei, loggrenze).bytes());
}
