#pragma once

#include "log/kreisliste.h"
#include "log/qsoliste.h"
#include "log/stand.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class Standmodell;
struct Standauszug;

// The award progress: the table of the log against the reference list,
// with its totals, a filter by band and by mode, the missing districts
// alone, an order chosen in a list or by a click on a column's header, and
// the table as a file. It builds the table from the log list when
// aktualisieren is called, and then follows the log by the changes it is
// told. Escape and F2 close it.
class Tstandfenster : public QWidget {
    Q_OBJECT
  public:
    Tstandfenster(const QsoListe& qsos, const Kreisliste& ldkliste, QWidget* eltern = nullptr);

    // Asks where to save: caption, suggested name, file filter; empty for
    // cancel. Tests put their own in place of the file dialog.
    std::function<QString(const QString&, const QString&, const QString&)> dateiwahl;

    QLabel* lsumme;
    QComboBox* ebandfilter;
    QComboBox* emodefilter;
    QCheckBox* cbfehlende;
    QComboBox* esortierung;
    QTableView* tabelle;
    // The row of the districts per band, beneath the table, out of its
    // scrolling.
    QTableView* tabellefuss;
    QPushButton* btncsv;
    QPushButton* btnhtml;
    QPushButton* btnschliessen;
    QLabel* lgespeichert;

    // Builds the table from the log list afresh; a window out of sight does
    // so when shown.
    void aktualisieren();
    // One change of the log, after the list has taken it; alt is the QSO
    // an overwrite replaced. The table takes it also out of sight.
    void nimm(Aenderung art, const TQSO& qso, const TQSO* alt = nullptr);
    // The log has changed in a way no single change tells.
    void logveraendert();

    void btncsvClick();
    void btnhtmlClick();
    // A click on a column's header: the order by that column.
    void tabelleHeaderClick(int spalte);

  protected:
    void showEvent(QShowEvent* ereignis) override;

  private:
    void baueoberflaeche();
    void baueleiste();
    void bauetabellen();
    Standsicht sicht() const;
    void zeige();
    void zeigesummen();
    void zeigesortierung();
    void fuellefilter();
    void passespaltenan();
    void passespaltenan(int zeile);
    void platziere();
    void exportiere(const QString& titel, const QString& vorschlag, const QString& filter,
                    QByteArray (*bytes)(const Standauszug&));

    const QsoListe& qsos_;
    const Kreisliste& ldkliste_;
    std::optional<Stand> stand_;
    Standmodell* modell_;
    bool veraltet_ = true;
    bool platziert_ = false;
};
