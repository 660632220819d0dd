#pragma once

#include "log/stand.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The award window's table: the rows of a view of the table, their cells
// taken once per change, and beneath them the row of the districts per band.
class Standmodell : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void zeige(const Stand& stand, const std::vector<int>& reihe);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    bool bandspalte(int spalte) const;

    QStringList kopf_;
    std::vector<QStringList> zeilen_;  // the sum row last
    std::vector<bool> fremd_;
};
