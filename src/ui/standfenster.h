#pragma once

#include "log/stand.h"

#include <QWidget>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTabWidget;
class Kreisqsomodell;
class Logsitzung;
class Standmodell;
class Verlaufsbild;
struct Standauszug;

// The award progress: the table of the log against the reference list,
// with its totals, a filter by band and by mode, the missing districts
// alone, an order chosen in a list or by a click on a column's header, and
// the table as a file. It builds the table from the log list when
// aktualisieren is called, and then follows the log by the changes it is
// told. Enter or a double-click on a row or a cell lists the QSOs behind it
// in a pane beneath the table; the same on one of those asks the main
// window to show it. A second page draws the growth over the QSO dates.
// Escape and F2 close it.
class Tstandfenster : public QWidget {
    Q_OBJECT
  public:
    explicit Tstandfenster(const Logsitzung& sitzung, QWidget* eltern = nullptr);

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
    QPushButton* btnpng;
    // The table, and the growth of the award over time.
    QTabWidget* seiten;
    Verlaufsbild* verlauf;
    QPushButton* btnschliessen;
    QLabel* lgespeichert;
    // The pane of the QSOs behind a cell, out of sight until the first
    // listing.
    QWidget* qsobereich;
    QLabel* lqsos;
    QTableView* qsotabelle;

    // Builds the table from the log afresh; a window out of sight does so
    // when shown.
    void aktualisieren();
    // One change of the log, after the journal has it; the table takes it
    // also out of sight.
    void nimm(const Logaenderung& aenderung);
    // The whole log was replaced.
    void logveraendert();

    void btncsvClick();
    void btnhtmlClick();
    // The growth as a picture of a fixed size, whichever page is shown.
    void btnpngClick();
    static constexpr QSize pnggroesse{1200, 600};
    // A click on a column's header: the order by that column.
    void tabelleHeaderClick(int spalte);
    // The district and band typed in the main window's new entry: the
    // district's row is chosen and brought into view, the band's column
    // header marked. Empty or "-": none.
    void folge(const QString& code, const QString& band);
    // A row or cell of the table: its district's QSOs, of the cell's band
    // (a code's or a count's cell: the band filter's, or any) and of the
    // mode filter's mode, newest first.
    void tabelleActivated(const QModelIndex& zelle);
    void qsotabelleActivated(const QModelIndex& zelle);

  signals:
    // The list index of a QSO the user chose in the pane.
    void qsogewaehlt(int index);

  protected:
    void showEvent(QShowEvent* ereignis) override;

  private:
    void baueoberflaeche();
    void baueleiste();
    void bauetabellen();
    void baueqsos();
    void baueverlauf();
    // The growth under the filter: drawn only while its page is shown, or
    // for a file.
    void zeigeverlauf(bool auchverdeckt = false);
    void listeqsos();
    Standsicht sicht() const;
    void zeige();
    void zeigesummen();
    void zeigesortierung();
    void fuellefilter();
    void passespaltenan();
    void passespaltenan(int zeile);
    void platziere();
    Standauszug auszug() const;
    void exportiere(const QString& titel, const QString& vorschlag, const QString& filter,
                    const std::function<QByteArray()>& bytes);

    void nachdenaenderungen();
    void zeigeeingabe();

    const Logsitzung& sitzung_;
    std::optional<Stand> stand_;
    Standmodell* modell_;
    bool veraltet_ = true;
    // Changes taken since the event loop last came back; many of them (an
    // import) build the view anew once, when they are all in.
    int aenderungen_ = 0;
    bool neuzeigen_ = false;
    std::vector<int> breiten_;                            // the columns as last fitted
    int namensgrenze_ = std::numeric_limits<int>::max();  // for a narrow screen
    bool platziert_ = false;
    QString folgecode_;
    QString folgeband_;
    Kreisqsomodell* qsomodell_;
    // What the pane lists; an empty band or mode is any.
    QString qsocode_;
    QString qsoband_;
    QString qsomode_;
};
