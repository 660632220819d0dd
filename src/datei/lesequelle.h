#pragma once

// The bytes the reader takes a block at a time, from any place: an open
// file, or bytes in memory. Each byte goes into the hash once, when it is
// first read in order, however often a reading goes back.

#include "datei/streuwert.h"

#include <QByteArrayView>
#include <QtGlobal>

class Lesequelle {
  public:
    virtual ~Lesequelle() = default;

    // Up to platz bytes from byte von on into ziel, fewer only at the end;
    // 0 behind the end, and after a read that failed, which ends the bytes.
    qsizetype lies(qint64 von, char* ziel, qsizetype platz);

    // Whether the bytes broke off before their end.
    virtual bool abgebrochen() const = 0;

    // The hash of the bytes from the first on, as far as they were read.
    quint64 streuwert() const { return streuwerter_.wert(); }

  protected:
    // One read of up to platz bytes; 0 at the end or after a failure.
    virtual qsizetype hole(qint64 von, char* ziel, qsizetype platz) = 0;

  private:
    Streuwerter streuwerter_;
    qint64 gehasht_ = 0;
};

class Bytequelle : public Lesequelle {
  public:
    // vollstaendig false: the bytes broke off.
    Bytequelle(QByteArrayView bytes, bool vollstaendig)
        : bytes_(bytes), vollstaendig_(vollstaendig) {}
    bool abgebrochen() const override { return !vollstaendig_; }

  protected:
    qsizetype hole(qint64 von, char* ziel, qsizetype platz) override;

  private:
    QByteArrayView bytes_;
    bool vollstaendig_;
};

// A file open for reading, which may grow or shrink meanwhile; more than
// grenze bytes end the bytes with EFBIG.
class Dateiquelle : public Lesequelle {
  public:
    Dateiquelle(int fd, qint64 grenze) : fd_(fd), grenze_(grenze) {}
    bool abgebrochen() const override { return fehler_ != 0; }
    // The system's code of the read that failed; 0: none.
    int fehler() const { return fehler_; }

  protected:
    qsizetype hole(qint64 von, char* ziel, qsizetype platz) override;

  private:
    int fd_;
    qint64 grenze_;
    int fehler_ = 0;
};
