#include "log/listenmodell.h"

#include <algorithm>

Listenmodell::Listenmodell(const Logbuch& log, QObject* parent)
    : QAbstractTableModel(parent), qsos_(log.qsos()) {
    connect(&log, &Logbuch::veraendert, this, &Listenmodell::neugemalt);
    connect(&log, &Logbuch::neugeladen, this, &Listenmodell::neugemalt);
}

void Listenmodell::neugemalt() {
    emit dataChanged(index(0, 0), index(zeilen_ - 1, spalten - 1));
}

// Rows are rewritten in place and only the rows beyond the shorter of the two
// listings come or go, as the cells of a string grid are rewritten: a reset
// would cost the view its current row, its selection and its scroll position.
void Listenmodell::zeige(std::vector<int> rownums) {
    rownums_ = std::move(rownums);
    neugemalt();
    const int nachher = std::max(mindestzeilen, listenzeilen());
    if (nachher > zeilen_) {
        beginInsertRows({}, zeilen_, nachher - 1);
        zeilen_ = nachher;
        endInsertRows();
    } else if (nachher < zeilen_) {
        beginRemoveRows({}, nachher, zeilen_ - 1);
        zeilen_ = nachher;
        endRemoveRows();
    }
}

void Listenmodell::setzekopf(const QStringList& texte) {
    kopf_ = texte;
    emit headerDataChanged(Qt::Horizontal, 0, spalten - 1);
}

int Listenmodell::listenindex(int modellzeile) const {
    if (modellzeile < 0 || modellzeile >= listenzeilen()) return -1;
    return rownums_[static_cast<size_t>(modellzeile)];
}

int Listenmodell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : zeilen_;
}

int Listenmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : spalten;
}

QVariant Listenmodell::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole) return {};
    const int j = listenindex(index.row());
    if (j < 0 || j >= qsos_.count()) return {};
    const int spalte = index.column();
    if (spalte == 0) return QString::number(j + 1);
    if (spalte > QsoListe::felder) return {};
    return qsos_.feld(j, spalte - 1).toString();
}

QVariant Listenmodell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return section < kopf_.size() ? kopf_.at(section) : QString();
}

Qt::ItemFlags Listenmodell::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
