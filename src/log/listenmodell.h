#pragma once

#include "log/logbuch.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The list grid's contents: a row map from grid rows to list indices over the
// log list. The grid shows at least 999 QSO rows below its header, as many
// more as a listing needs; a rebuild replaces the map and costs nothing per
// cell, since cells are read from the log list when they are painted. A
// change of the log repaints the rows; which QSOs they list only a rebuild
// decides.
class Listenmodell : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int spalten = 8;
    static constexpr int mindestzeilen = 999;

    explicit Listenmodell(const Logbuch& log, QObject* parent = nullptr);

    // Replaces the listing: the list indices of the QSOs of rows 1, 2, ...
    // The rows both listings have are changed, not replaced.
    void zeige(std::vector<int> rownums);
    // Writes the header row.
    void setzekopf(const QStringList& texte);

    int listenzeilen() const { return static_cast<int>(rownums_.size()); }
    // The list index shown in a grid row (model row 0 is grid row 1); -1
    // for a row below the listing.
    int listenindex(int modellzeile) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    void neugemalt();

    const QsoListe& qsos_;
    std::vector<int> rownums_;
    int zeilen_ = mindestzeilen;  // the rows the view knows of
    QStringList kopf_;
};
