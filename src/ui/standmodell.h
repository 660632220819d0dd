#pragma once

#include "log/stand.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The award window's table: the rows of a view of the table, and beneath
// them the row of the districts per band. Cells are made when they are
// asked for, so the cost of a view follows the rows on the screen, and a
// change of the log moves only the rows it touched.
class Standmodell : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Every row anew, as the view asks. The table must outlive the model's
    // next zeige.
    void zeige(const Stand& stand, const Standsicht& sicht);
    // After the table took a change: its rows leave or join the view at
    // their place in its order.
    void folge(const Standaenderung& aenderung);

    const Standsicht& sicht() const { return sicht_; }
    const std::vector<int>& reihe() const { return reihe_; }
    int fusszeile() const { return static_cast<int>(reihe_.size()); }
    bool bandspalte(int spalte) const;
    // The column of the band chosen in the entry, whose header is marked;
    // -1 for none.
    void markiere(int spalte);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    QString text(int zeile, int spalte) const;
    bool voll(int z, int spalte) const;
    void folgezeile(int z);

    const Stand* stand_ = nullptr;
    Standsicht sicht_;
    QStringList kopf_;
    QStringList fuss_;
    std::vector<int> reihe_;  // rows of the table, in the order shown
    int markiert_ = -1;
};

// The row of the districts per band alone, for a view that keeps it in
// sight beneath the table.
class Standfussmodell : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit Standfussmodell(Standmodell* tabelle);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    Standmodell* tabelle_;
};
