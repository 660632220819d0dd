/*
 * Presents a chosen subset of a QSO list as a flat table. zeige swaps the list indices inside a
 * model reset, and each cell looks up its field through that index and its column's Feldnummer
 * when it is painted. The list is held by reference, so it must outlive the model.
 */
#include "ui/kreisqsomodell.h"

#include <array>
#include <utility>

namespace {

// Sets the column order; the header texts in headerData follow the same order.
constexpr std::array spaltenfelder{Feldnummer::call, Feldnummer::datum, Feldnummer::zeit,
                                   Feldnummer::band, Feldnummer::mode,  Feldnummer::standort};

}  // namespace

Kreisqsomodell::Kreisqsomodell(const QsoListe& qsos, QObject* eltern)
    : QAbstractTableModel(eltern), qsos_(qsos) {}

void Kreisqsomodell::zeige(std::vector<int> indizes) {
    beginResetModel();
    indizes_ = std::move(indizes);
    endResetModel();
}

int Kreisqsomodell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(indizes_.size());
}

int Kreisqsomodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(spaltenfelder.size());
}

QVariant Kreisqsomodell::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const int j = indizes_[size_t(index.row())];
    // An index past the list's current end gives an empty cell.
    if (j >= qsos_.count()) return {};
    return qsos_.feld(j, spaltenfelder[size_t(index.column())]).toString();
}

QVariant Kreisqsomodell::headerData(int section, Qt::Orientation orientation, int role) const {
    static const std::array<QString, spaltenfelder.size()> kopf{
        QStringLiteral("Call"), QStringLiteral("Datum"), QStringLiteral("UTC"),
        QStringLiteral("Band"), QStringLiteral("Mode"),  QStringLiteral("Standort")};
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return kopf[size_t(section)];
}
