#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// The district reference list. The code of a line is the text before its
// first ";", exactly as written: blanks, quotes and case count. A line
// without a ";", one that begins with it, and an empty line have the empty
// code; the entry check never asks for that, and the award table shows no
// district for it. The first line of a code is its district; a later one
// with the same code changes nothing. The districts are numbered 0, 1, ...
// in file order, and the award table's rows go by these numbers.
//
// The check asks at every save, and a list the program accepts may have a
// million lines: a code is found through a hash table, never by a walk.
class Kreisliste {
  public:
    Kreisliste() = default;
    // The lines as they stand, for lists made up in code.
    explicit Kreisliste(const QStringList& zeilen);

    // Takes the next line, without its line end.
    void nimm(QStringView zeile);

    // Whether some line has this code.
    bool bekannt(QStringView code) const { return code.isEmpty() ? ohnecode_ : nummer(code) >= 0; }
    // The district of the code; -1 where there is none.
    int nummer(QStringView code) const;

    int anzahl() const { return static_cast<int>(kreise_.size()); }
    // Lines taken, districts or not.
    qsizetype zeilen() const { return zeilen_; }
    QStringView code(int n) const {
        const Kreis& k = kreise_[static_cast<size_t>(n)];
        return QStringView(texte_.constData() + k.anfang, k.codelaenge);
    }
    // The field after the first ";", up to the next one; empty where there
    // is none.
    QStringView name(int n) const {
        const Kreis& k = kreise_[static_cast<size_t>(n)];
        return QStringView(texte_.constData() + k.anfang + k.codelaenge, k.namelaenge);
    }

    // A district's place among the codes in the order of their characters,
    // for a table sorted by code. The order is found once, at the first
    // question after the last line taken; ordne finds it at once.
    int rang(int n) const {
        if (raenge_.size() != kreise_.size()) ordne();
        return raenge_[static_cast<size_t>(n)];
    }
    void ordne() const;

    // The same districts under the same names, from as many lines.
    bool operator==(const Kreisliste& andere) const;

  private:
    // A district's code and name lie one behind the other in texte_.
    struct Kreis {
        qsizetype anfang;
        qsizetype codelaenge;
        qsizetype namelaenge;
    };

    struct Platz {
        int kreis = -1;  // -1: free
        quint32 streu = 0;
    };
    int suche(QStringView code, size_t streu) const;
    void lege(Platz neu);
    void wachse();

    QString texte_;
    std::vector<Kreis> kreise_;
    std::vector<Platz> plaetze_;
    qsizetype zeilen_ = 0;
    bool ohnecode_ = false;
    mutable std::vector<int> raenge_;
};
