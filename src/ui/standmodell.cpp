/*
 * Table model of the award progress: one row per district in the order of reihe_, then a totals
 * row at fusszeile. Its columns follow kopf_: the columns before vorspalten (0 the code, 1 the
 * name), one column per band, then two counts. zeige resets all of it from a Stand and a view.
 * folge handles a change by moving or updating only the changed rows and recomputing the totals.
 * Standfussmodell presents the totals row as a one-row model for a separate view.
 */
#include "ui/standmodell.h"

#include "log/standtexte.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <utility>

namespace {

const QColor gearbeitet{159, 212, 159};
const QColor markiertgrund{255, 214, 92};
const QColor fremdschrift{128, 0, 0};

// A list may hold a name of millions of characters; a cell shows its start.
constexpr qsizetype zellenlaenge = 200;

}  // namespace

void Standmodell::zeige(const Stand& stand, const Standsicht& sicht) {
    beginResetModel();
    // Only a pointer is kept, so the Stand must outlive the model or be replaced by a later zeige.
    stand_ = &stand;
    sicht_ = sicht;
    kopf_ = standkopf(stand);
    fuss_ = standfuss(stand, sicht.filter);
    reihe_ = standreihe(stand, sicht);
    endResetModel();
}

void Standmodell::folge(const Standaenderung& aenderung) {
    // Negative row numbers in a change are skipped.
    for (int z : aenderung.zeilen)
        if (z >= 0) folgezeile(z);
    // The totals are recomputed whole after every change, and only the totals row is reported as
    // changed.
    fuss_ = standfuss(*stand_, sicht_.filter);
    emit dataChanged(index(fusszeile(), 0), index(fusszeile(), columnCount() - 1));
}

// The other rows keep their order, so the row's new place is found by a
// binary search among them; a row that stays where it was only changes.
void Standmodell::folgezeile(int z) {
    const auto vor = [this](int a, int b) { return standvor(*stand_, sicht_, a, b); };
    // The row is taken out for the search and put back at its old place, so the model stays as the
    // views know it until beginRemoveRows. For example, with reihe [4,7,9] and row 7 now sorting
    // after 9: von=1, the search over [4,9] gives nach=2, and the move ends as [4,9,7].
    const auto alt = std::find(reihe_.begin(), reihe_.end(), z);
    const int von = alt == reihe_.end() ? -1 : int(alt - reihe_.begin());
    if (von >= 0) reihe_.erase(alt);
    const bool zeigen = standzeigt(*stand_, sicht_, z);
    const int nach = int(std::lower_bound(reihe_.begin(), reihe_.end(), z, vor) - reihe_.begin());
    if (von >= 0) reihe_.insert(reihe_.begin() + von, z);
    // A row that is still shown and keeps its place is only repainted.
    if (zeigen && von == nach) {
        emit dataChanged(index(von, 0), index(von, columnCount() - 1));
        return;
    }
    if (von >= 0) {
        beginRemoveRows({}, von, von);
        reihe_.erase(reihe_.begin() + von);
        endRemoveRows();
    }
    // A row that the view no longer shows is only removed. A row that is new and hidden changes
    // nothing.
    if (!zeigen) return;
    beginInsertRows({}, nach, nach);
    reihe_.insert(reihe_.begin() + nach, z);
    endInsertRows();
}

// A band cell with an entry that the filter lets pass.
bool Standmodell::voll(int z, int spalte) const {
    const Standfilter& f = sicht_.filter;
    const int band = spalte - vorspalten;
    return bandspalte(spalte) && (f.band < 0 || f.band == band) && stand_->hat(z, {band, f.mode});
}

int Standmodell::rowCount(const QModelIndex& parent) const {
    // No rows exist before the first zeige; after it there is one row per shown district plus the
    // totals row.
    return parent.isValid() || !stand_ ? 0 : fusszeile() + 1;
}

int Standmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kopf_.size());
}

bool Standmodell::bandspalte(int spalte) const {
    // The last two columns of kopf_ are the counts of bands and pairs, so they are not band
    // columns.
    return spalte >= vorspalten && spalte < kopf_.size() - 2;
}

QString Standmodell::text(int zeile, int spalte) const {
    if (zeile == fusszeile()) return fuss_.at(spalte);
    const int z = reihe_[static_cast<size_t>(zeile)];
    const Standfilter& f = sicht_.filter;
    if (bandspalte(spalte)) return stand_->zelltext(z, spalte - vorspalten, f);
    if (spalte == kopf_.size() - 2) return QString::number(stand_->baenderzahl(z, f));
    if (spalte == kopf_.size() - 1) return QString::number(stand_->paare(z, f));
    // A district that is not in the reference list shows fremdmarke in place of its name.
    if (spalte == 1 && !stand_->inliste(z)) return QString::fromUtf16(fremdmarke);
    const QStringView t = spalte == 0 ? stand_->code(z) : stand_->name(z);
    if (t.size() <= zellenlaenge) return t.toString();
    return t.left(zellenlaenge).toString() + u'…';
}

QVariant Standmodell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const bool summe = index.row() == fusszeile();
    const bool fremd = !summe && !stand_->inliste(reihe_[size_t(index.row())]);
    switch (role) {
        case Qt::DisplayRole:
            return text(index.row(), index.column());
        case Qt::ToolTipRole:
            // The tooltip repeats the name cell's text, so a name that the column's width cuts
            // short can still be read.
            return index.column() == 1 && !summe ? text(index.row(), 1) : QVariant();
        case Qt::BackgroundRole:
            return !summe && voll(reihe_[size_t(index.row())], index.column()) ? QBrush(gearbeitet)
                                                                               : QVariant();
        case Qt::ForegroundRole:
            return fremd ? QVariant(QBrush(fremdschrift)) : QVariant();
        case Qt::FontRole: {
            // Ordinary rows keep the view's font; the totals are bold, and districts outside the
            // list are italic.
            if (!summe && !fremd) return {};
            QFont f;
            f.setBold(summe);
            f.setItalic(fremd);
            return f;
        }
        default:
            return {};
    }
}

QVariant Standmodell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section >= kopf_.size()) return {};
    // The header's letters are bold already: the marked band has a ground
    // of its own.
    if (role == Qt::BackgroundRole && section == markiert_) return QBrush(markiertgrund);
    if (role != Qt::DisplayRole) return {};
    return kopf_.at(section);
}

void Standmodell::markiere(int spalte) {
    if (spalte == markiert_) return;
    const int vorher = std::exchange(markiert_, spalte);
    // Both the previously marked section and the newly marked one are repainted; -1 stands for
    // none and is skipped.
    for (int s : {vorher, spalte})
        if (s >= 0) emit headerDataChanged(Qt::Horizontal, s, s);
}

Standfussmodell::Standfussmodell(Standmodell* tabelle)
    : QAbstractTableModel(tabelle), tabelle_(tabelle) {
    connect(tabelle, &QAbstractItemModel::modelAboutToBeReset, this,
            &Standfussmodell::beginResetModel);
    connect(tabelle, &QAbstractItemModel::modelReset, this, &Standfussmodell::endResetModel);
    // Only a change that begins at the table's totals row reaches the footer view; changes to
    // district rows are ignored here.
    connect(tabelle, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& von) {
        if (von.row() == tabelle_->fusszeile())
            emit dataChanged(index(0, 0), index(0, columnCount() - 1));
    });
}

int Standfussmodell::rowCount(const QModelIndex& parent) const {
    // Like the table, it has no row until the table has been filled.
    return parent.isValid() || tabelle_->rowCount() == 0 ? 0 : 1;
}

int Standfussmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : tabelle_->columnCount();
}

QVariant Standfussmodell::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Every role is taken from the table's totals row, so the footer gets the same bold font and
    // text.
    return tabelle_->data(tabelle_->index(tabelle_->fusszeile(), index.column()), role);
}
