/*
 * Appends imported QSOs to the log and can remove exactly that many again. eigenes_ is raised
 * around its own change, so the veraendert it causes is not taken as foreign. Any other change, or
 * a reload, makes the import final and emits verfallen once.
 */
#include "sitzung/einlesung.h"

#include "log/logbuch.h"

#include <QScopeGuard>

Einlesung::Einlesung(Logbuch& log, const std::vector<Felder>& qsos, QObject* parent)
    : QObject(parent), log_(log), anzahl_(static_cast<int>(qsos.size())) {
    connect(&log_, &Logbuch::veraendert, this, [this] {
        if (!eigenes_) verfalle();
    });
    connect(&log_, &Logbuch::neugeladen, this, &Einlesung::verfalle);
    {
        eigenes_ = true;
        const auto danach = qScopeGuard([this] { eigenes_ = false; });
        log_.append(qsos);
    }
    umkehrbar_ = anzahl_ > 0;
}

bool Einlesung::rueckgaengig() {
    if (!umkehrbar_) return false;
    {
        eigenes_ = true;
        const auto danach = qScopeGuard([this] { eigenes_ = false; });
        log_.entferneletzte(anzahl_);
    }
    verfalle();
    return true;
}

void Einlesung::verfalle() {
    if (!umkehrbar_) return;
    umkehrbar_ = false;
    emit verfallen();
}
