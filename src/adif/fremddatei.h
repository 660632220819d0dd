#pragma once

#include "log/felder.h"
#include "log/kreisliste.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// Another program's ADIF file, read to take its QSOs in: every field of
// every record, by name, found as the log reader finds them (header, any
// case of tags, lengths in bytes or characters, encodings), so that the
// district can come from whichever field the other program keeps it in.

// A field of the file, for the choice of the district's field.
struct Fremdfeld {
    QString name;           // in capitals, as ADIF names it
    QStringList beispiele;  // the first few different values, as a district would take them
};

class Fremddatei {
  public:
    static constexpr int keines = -1;

    explicit Fremddatei(QByteArrayView bytes);

    int saetze() const { return static_cast<int>(anfaenge_.size()) - 1; }

    // The fields in the order the file first names them; the header's are
    // not among them.
    std::vector<Fremdfeld> felder() const;
    // The number of the field of that name (any case), or keines.
    int feld(QStringView name) const;
    // Where the district stands: LDK when the file has it, else keines.
    int ldkfeld() const { return ldk_; }
    // For a file without LDK, the field whose values are most often codes
    // of the district list, judged by the first records that hold each;
    // keines when in no field at least half of them are.
    int vermutetesldkfeld(const Kreisliste& ldkliste) const;

    // The value of a field in a record, trimmed, line ends as blanks; empty
    // when the record lacks it.
    QString wert(int satz, int feld) const;

    // The record in this program's forms, its district from the field
    // ldkfeld (keines: none), trimmed and in capitals.
    Felder qso(int satz, int ldkfeld) const;

  private:
    struct Stelle {
        int feld;
        qsizetype von;
        qsizetype bis;
    };
    int nummer(QStringView name);
    int merke(int feld);
    bool liesrecords();
    void lieszeilen();
    void nimm(int feld, qsizetype von, qsizetype bis);
    void schliesse();
    void verwirf();
    template <class Tue>
    std::vector<int> stichprobe(Tue&& tue) const;

    QString text_;
    std::vector<Stelle> stellen_;
    std::vector<qsizetype> anfaenge_{0};  // record i: stellen_ from anfaenge_[i] to [i + 1]
    QStringList namen_;                   // lower case
    QHash<QString, int> nummern_;
    QString suche_;           // reused for the lookup of a tag's name
    std::vector<int> folge_;  // the field that last followed each
    int vorige_ = -1;
    int ldk_ = keines;
    struct Eigene {
        int call, qth, datum, zeit, band, freq, mode, submode;
    } eigene_{};
};

// Reads the file, in binary; raises the I/O error.
Fremddatei liesfremddatei(const QString& datei);
