#pragma once

#include "log/kreisliste.h"
#include "log/logbuch.h"
#include "log/qsoliste.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// How far the award has come: which districts of the reference list are
// worked on which bands and modes. Codes, bands and modes are compared as the
// repeat test of the entry check compares them, as whole texts with case
// counted, so that every entry counted here is one that the check would call
// a repeat.
//
// The table follows the log one QSO at a time: each district-band-mode entry
// counts its QSOs, so that a removed or overwritten QSO takes its entry away
// only with the last QSO behind it, and every total is kept as the entries
// come and go. A change costs the same with a list of four hundred districts
// as with one of a million.

// One band-mode pair of a district, as indices into Stand::baender() and
// Stand::modes(), and the QSOs behind it.
struct Eintrag {
    int band = 0;
    int mode = 0;
    int qsos = 0;
};

struct Standzeile {
    std::vector<Eintrag> eintraege;  // by band, then mode; each pair once

    bool gearbeitet() const { return !eintraege.empty(); }
};

// Which entries count: those of one band, of one mode, or of both; -1 for
// every band or mode.
struct Standfilter {
    int band = -1;
    int mode = -1;

    bool passt(const Eintrag& e) const {
        return (band < 0 || e.band == band) && (mode < 0 || e.mode == mode);
    }
    bool aktiv() const { return band >= 0 || mode >= 0; }
    bool operator==(const Standfilter&) const = default;
};

// The rows one change of the log touched (-1 for none), and whether it
// brought a band or mode no column had yet.
struct Standaenderung {
    std::array<int, 2> zeilen{-1, -1};
    bool neuespalten = false;
};

class Stand {
  public:
    // The band and mode lists are those of the entry form; their "-"
    // (nothing chosen) is no band or mode of its own unless a QSO carries it.
    // The list must outlive the table.
    Stand(const Kreisliste& liste, const QStringList& baender, const QStringList& modes);

    // Every QSO of the log.
    void nimm(const QsoListe& qsos);
    // One change of the log: a new QSO, an overwritten one (alt: the QSO it
    // replaced) or a removed one (qso: the QSO that was there). A QSO taken
    // away that the table never counted raises the range error.
    Standaenderung nimm(Aenderung art, const TQSO& qso, const TQSO* alt = nullptr);

    // The columns: the bands of the band list, then any other band text that
    // the log holds (a file of another program), in the order found.
    const QStringList& baender() const { return baender_; }
    // The modes: those of the mode list, then any other found in the log.
    const QStringList& modes() const { return modes_; }

    // The rows: the list's districts by their numbers, then the codes found
    // only in the log, in the order found. A row of the log stays when its
    // last QSO goes; it is then worked nowhere.
    int zeilen() const { return static_cast<int>(zeilen_.size()); }
    const Standzeile& zeile(int z) const { return zeilen_[static_cast<size_t>(z)]; }
    bool inliste(int z) const { return z < liste_->anzahl(); }
    QStringView code(int z) const;
    QStringView name(int z) const;  // empty for a code only in the log
    // Whether a row's code comes before another's: the list's districts by
    // the list's order of codes, then the others by their texts.
    bool codevor(int a, int b) const;
    int kreisrang(int z) const { return liste_->rang(z); }
    // The row of a code and the column of a band; -1 where there is none.
    int zeilezu(QStringView code) const;
    int bandzu(const QString& band) const { return bandnach_.value(band, -1); }

    // The list's districts, and those worked as the filter counts; the
    // award counts only these, so the counts per band and mode do too.
    int kreise() const { return liste_->anzahl(); }
    int gearbeitet(const Standfilter& f) const;
    // Districts worked on one band (in the filter's mode), or in one mode
    // (on the filter's band).
    int kreiseauf(int band, const Standfilter& f) const;
    int kreisein(int mode, const Standfilter& f) const;
    // Distinct district-band-mode entries that the filter counts, those
    // outside the list included.
    qint64 eintraege(const Standfilter& f) const;
    // Codes outside the list worked as the filter counts.
    int fremde(const Standfilter& f) const;
    // QSOs without a district code, which no row can show.
    int ohneldk(const Standfilter& f) const;

    // A row as the filter counts it.
    bool hat(int z, const Standfilter& f) const;
    int paare(int z, const Standfilter& f) const;
    int baenderzahl(int z, const Standfilter& f) const;
    // The modes of a cell as one text, such as "CW SSB".
    QString zelltext(int z, int band, const Standfilter& f) const;

  private:
    // The rows of one group (the list's districts or the others) worked per
    // band-mode pair, per band and per mode, and at all.
    struct Zaehlung {
        std::vector<std::vector<int>> paar;
        std::vector<int> band;
        std::vector<int> mode;
        int alle = 0;
        int gearbeitet(const Standfilter& f) const;
    };

    void wachse();
    int zeilevon(QStringView code, bool anlegen);
    int index(QStringList& texte, QHash<QString, int>& nach, QStringView text, bool anlegen,
              Standaenderung& a);
    int zaehle(const TQSO& qso, int schritt, Standaenderung& a);
    void zaehle(int z, int band, int mode, int schritt);

    const Kreisliste* liste_;
    QStringList baender_;
    QStringList modes_;
    QHash<QString, int> bandnach_;
    QHash<QString, int> modenach_;
    std::vector<Standzeile> zeilen_;
    std::vector<QString> fremdcodes_;  // of the rows after the list's
    QHash<QString, int> fremdnach_;
    Zaehlung inliste_;
    Zaehlung fremd_;
    std::vector<std::vector<int>> ohneldk_;  // QSOs per band-mode pair
};

enum class Sortierung { nachcode, nachanzahl, nachbaendern, nachband };

// What a view shows of the table: which entries count, whether only the
// districts missing under them, and in which order.
struct Standsicht {
    Standfilter filter;
    bool nurfehlende = false;
    Sortierung sortierung = Sortierung::nachcode;
    int sortierband = -1;  // the band whose worked districts come first

    bool operator==(const Standsicht&) const = default;
};

// Whether a row is shown, and whether it comes before another: the list's
// districts first, then those found only in the log, each group sorted; by
// number worked, the most band-mode pairs come first (the most bands, the
// band worked); ties go by code.
bool standzeigt(const Stand& stand, const Standsicht& sicht, int z);
bool standvor(const Stand& stand, const Standsicht& sicht, int a, int b);
// The rows to show, in the order to show them.
std::vector<int> standreihe(const Stand& stand, const Standsicht& sicht);
