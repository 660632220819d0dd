#pragma once

#include "log/kreisliste.h"
#include "log/qsoliste.h"

#include <QString>
#include <QStringList>
#include <vector>

// How far the award has come: which districts of the reference list are
// worked on which bands and modes. Codes, bands and modes are compared as the
// repeat test of the entry check compares them, as whole texts with case
// counted, so that every entry counted here is one that the check would call
// a repeat.

// One band-mode pair of a district, as indices into Stand::baender and
// Stand::modes.
struct Eintrag {
    int band = 0;
    int mode = 0;
    auto operator<=>(const Eintrag&) const = default;
};

struct Standzeile {
    QString code;
    QString name;                    // the line's second field; empty where there is none
    bool inliste = true;             // false: the district is only in the log
    std::vector<Eintrag> eintraege;  // sorted, each pair once
    int baender = 0;                 // bands with at least one mode

    int paare() const { return static_cast<int>(eintraege.size()); }
    bool gearbeitet() const { return !eintraege.empty(); }
    // The modes worked on one band, in the order of Stand::modes.
    std::vector<int> modesauf(int band) const;
};

struct Stand {
    // The columns: the bands of the band list, then any other band text that
    // the log holds (a file of another program), in the order found.
    QStringList baender;
    int listenbaender = 0;
    // The modes: those of the mode list, then any other found in the log.
    QStringList modes;
    int listenmodes = 0;
    // The districts of the reference list in file order, each code once,
    // then those found only in the log, in the order found.
    std::vector<Standzeile> zeilen;

    // The reference list's districts, and how many of them are worked; the
    // award counts only these, so the counts per band and mode do too.
    int kreise = 0;
    int gearbeitet = 0;
    std::vector<int> kreisejeband;
    std::vector<int> kreisejemode;
    // Every distinct district-band-mode entry, those outside the list
    // included.
    qint64 eintraege = 0;
    // QSOs without a district code, which no row can show.
    int ohneldk = 0;

    // The modes of a cell as one text, such as "CW SSB".
    QString zelltext(const Standzeile& zeile, int band) const;
};

// The table of the log against the reference list. The band and mode lists
// are those of the entry form; their "-" (nothing chosen) is no band or mode
// of its own unless a QSO carries it.
Stand rechnestand(const QsoListe& qsos, const Kreisliste& liste, const QStringList& baender,
                  const QStringList& modes);

// The same table restricted to one mode (an index into Stand::modes), with
// its counts; -1 keeps every mode.
Stand nurmode(const Stand& stand, int mode);

enum class Sortierung { nachcode, nachanzahl };

// The rows to show, in the order to show them: the reference list's
// districts first, then those found only in the log, each group sorted.
// By number worked, the most band-mode pairs come first; ties go by code.
std::vector<int> standreihe(const Stand& stand, bool nurfehlende, Sortierung sortierung);

// "12 von 50 Kreisen gearbeitet (24,0 %)". The percentage is cut, not
// rounded, so that it says 100 % only when every district is worked.
QString summentext(const Stand& stand);

// The table's columns as the window and the exports show them: code, name,
// one per band, the number of bands and of band-mode pairs.
QStringList standkopf(const Stand& stand);
// A row's cells under those columns. A district found only in the log has
// the mark fremdmarke where its name would stand.
QStringList standzellen(const Stand& stand, const Standzeile& zeile);
inline constexpr char16_t fremdmarke[] = u"(nicht in der Kreisliste)";
// The row beneath the table: the districts of the list worked per band.
QStringList standfuss(const Stand& stand);
inline constexpr int vorspalten = 2;  // code and name, before the bands

// The totals as the window and the exports show them, one text a line: the
// line above, the entries, the districts per mode, and what lies outside
// the list.
QStringList summen(const Stand& stand);
