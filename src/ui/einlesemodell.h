#pragma once

#include "check/einlesen.h"

#include <QAbstractTableModel>

// The preview's table: each QSO of the file with its status, in the file's
// order, its cells built only when shown.
class Einlesemodell : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void zeige(const Einlesevorschau* vorschau, const Einlesewahl& wahl);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    const Einlesevorschau* vorschau_ = nullptr;
    Einlesewahl wahl_;
};
