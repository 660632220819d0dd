#include "ui/standmodell.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

const QColor gearbeitet{159, 212, 159};
const QColor fremdschrift{128, 0, 0};

}  // namespace

void Standmodell::zeige(const Stand& stand, const std::vector<int>& reihe) {
    beginResetModel();
    kopf_ = standkopf(stand);
    zeilen_.clear();
    fremd_.clear();
    for (int i : reihe) {
        const Standzeile& zeile = stand.zeilen[static_cast<size_t>(i)];
        zeilen_.push_back(standzellen(stand, zeile));
        fremd_.push_back(!zeile.inliste);
    }
    zeilen_.push_back(standfuss(stand));
    fremd_.push_back(false);
    endResetModel();
}

int Standmodell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int Standmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kopf_.size());
}

bool Standmodell::bandspalte(int spalte) const {
    return spalte >= vorspalten && spalte < kopf_.size() - 2;
}

QVariant Standmodell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto z = static_cast<size_t>(index.row());
    const QString& text = zeilen_[z].at(index.column());
    const bool summe = z + 1 == zeilen_.size();
    switch (role) {
        case Qt::DisplayRole:
            return text;
        case Qt::BackgroundRole:
            if (!summe && bandspalte(index.column()) && !text.isEmpty()) return QBrush(gearbeitet);
            return {};
        case Qt::ForegroundRole:
            return fremd_[z] ? QVariant(QBrush(fremdschrift)) : QVariant();
        case Qt::FontRole: {
            if (!summe && !fremd_[z]) return {};
            QFont f;
            f.setBold(summe);
            f.setItalic(fremd_[z]);
            return f;
        }
        default:
            return {};
    }
}

QVariant Standmodell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= kopf_.size())
        return {};
    return kopf_.at(section);
}
