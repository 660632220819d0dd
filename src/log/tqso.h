#pragma once

#include <QString>
#include <QtGlobal>

// One contact. qsonummer is part of the record but nothing reads or sets it.
struct TQSO {
    qint32 qsonummer = 0;
    QString call;
    QString ldk;
    QString standort;
    QString datum;  // dd.mm.yyyy
    QString zeit;   // hh:mm
    QString band;   // a text of the band list, such as "20 m"
    QString mode;   // a text of the mode list, such as "SSB"

    bool operator==(const TQSO&) const = default;
};
