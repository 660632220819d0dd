#pragma once

#include "log/qsoliste.h"

#include <QAbstractTableModel>
#include <vector>

// The QSOs behind a cell of the award table: call, date, UTC, band, mode
// and location of the QSOs at the given list indices, read from the list
// when a cell is painted.
class Kreisqsomodell : public QAbstractTableModel {
    Q_OBJECT
  public:
    Kreisqsomodell(const QsoListe& qsos, QObject* eltern);

    void zeige(std::vector<int> indizes);
    const std::vector<int>& indizes() const { return indizes_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    const QsoListe& qsos_;
    std::vector<int> indizes_;
};
