/*
 * A read-only table model over an Einlesevorschau that belongs to the dialog. zeige swaps in the
 * preview pointer and the choice inside a model reset. Cells are built on request from the QSO's
 * fields. Rows the choice leaves out get the palette's disabled text colour.
 */
#include "ui/einlesemodell.h"

#include <QBrush>
#include <QPalette>
#include <array>

namespace {

// Nine columns, in the order of zelle's cases and of the dialog's column widths.
constexpr std::array<const char16_t*, 9> spalten = {u"Status", u"Call", u"LDK",  u"QTH",  u"Datum",
                                                    u"Zeit",   u"Band", u"Mode", u"Grund"};

QString zelle(const Einlesesatz& s, int spalte) {
    const Felder& q = s.qso;
    switch (spalte) {
        case 0:
            return statustext(s.status);
        case 1:
            return q.call;
        case 2:
            return q.ldk;
        case 3:
            return q.standort;
        case 4:
            return q.datum;
        case 5:
            return q.zeit;
        case 6:
            return q.band;
        case 7:
            return q.mode;
        default:
            // Column 8, and any higher index, shows the reason.
            return s.grund;
    }
}

}  // namespace

void Einlesemodell::zeige(const Einlesevorschau* vorschau, const Einlesewahl& wahl) {
    beginResetModel();
    vorschau_ = vorschau;
    wahl_ = wahl;
    endResetModel();
}

int Einlesemodell::rowCount(const QModelIndex& parent) const {
    // With no preview yet, the table is empty instead of reading through a null pointer.
    return parent.isValid() || !vorschau_ ? 0 : static_cast<int>(vorschau_->saetze.size());
}

int Einlesemodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(spalten.size());
}

// What the choice leaves out is shown greyed.
QVariant Einlesemodell::data(const QModelIndex& index, int role) const {
    if (!vorschau_ || !index.isValid()) return {};
    // A valid index comes from rowCount, so its row is within saetze.
    const Einlesesatz& s = vorschau_->saetze[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) return zelle(s, index.column());
    if (role == Qt::ForegroundRole && !wahl_.nimmt(s.status))
        return QPalette().brush(QPalette::Disabled, QPalette::Text);
    return {};
}

QVariant Einlesemodell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers count from 1, so the first QSO of the file is row 1.
    if (orientation == Qt::Vertical) return section + 1;
    return QString::fromUtf16(spalten[static_cast<size_t>(section)]);
}
