#pragma once

#include "log/stand.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class Logsitzung;
class Standmodell;
struct Standauszug;

// The award progress: the table of the log against the reference list,
// with its totals, a filter by mode, the missing districts alone, and the
// table as a file. It shows the session's log as it stands when
// aktualisieren is called, and follows every change of it.
class Tstandfenster : public QWidget {
    Q_OBJECT
  public:
    explicit Tstandfenster(const Logsitzung& sitzung, QWidget* eltern = nullptr);

    // Asks where to save: caption, suggested name, file filter; empty for
    // cancel. Tests put their own in place of the file dialog.
    std::function<QString(const QString&, const QString&, const QString&)> dateiwahl;

    QLabel* lsumme;
    QComboBox* emodefilter;
    QCheckBox* cbfehlende;
    QComboBox* esortierung;
    QTableView* tabelle;
    QPushButton* btncsv;
    QPushButton* btnhtml;
    QPushButton* btnschliessen;
    QLabel* lgespeichert;

    // Takes the log list afresh; a window out of sight does so when shown.
    void aktualisieren();
    // The log has changed; it is counted afresh once.
    void logveraendert();

    void btncsvClick();
    void btnhtmlClick();

  protected:
    void showEvent(QShowEvent* ereignis) override;

  private:
    void baueoberflaeche();
    void zeige();
    void fuellemodefilter();
    void passespaltenan();
    void exportiere(const QString& titel, const QString& vorschlag, const QString& filter,
                    QByteArray (*bytes)(const Standauszug&));

    const Logsitzung& sitzung_;
    Stand stand_;
    Stand gezeigt_;           // stand_ as the mode filter leaves it
    std::vector<int> reihe_;  // its rows as shown
    Standmodell* modell_;
    bool veraltet_ = true;
    bool angestossen_ = false;  // a count waits for the event loop
};
