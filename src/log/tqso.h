#pragma once

#include "log/felder.h"

#include <QString>
#include <QtGlobal>
#include <utility>

// One contact: its seven fields and its qsonummer, which is part of the
// record but which nothing reads or sets.
struct TQSO : Felder {
    qint32 qsonummer = 0;

    TQSO() = default;
    TQSO(qint32 nummer, Felder felder) : Felder(std::move(felder)), qsonummer(nummer) {}
    TQSO(qint32 nummer, QString call, QString ldk, QString standort, QString datum, QString zeit,
         QString band, QString mode)
        : Felder{std::move(call), std::move(ldk),  std::move(standort), std::move(datum),
                 std::move(zeit), std::move(band), std::move(mode)},
          qsonummer(nummer) {}

    bool operator==(const TQSO&) const = default;
};
