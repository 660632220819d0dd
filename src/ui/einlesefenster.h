#pragma once

#include "adif/fremddatei.h"
#include "check/einlesen.h"
#include "log/qsoliste.h"
#include "sitzung/einlesevorschau.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class Einlesemodell;

// "QSOs einlesen": the QSOs of another file before anything changes, each
// with its status, the counts, the field the districts come from and what
// to take. "Übernehmen" (Enter) accepts; what the choice takes is then in
// gewaehlt. "Abbrechen" (Escape) takes nothing.
class Teinlesefenster : public QDialog {
    Q_OBJECT
  public:
    Teinlesefenster(Fremddatei datei, const QString& name, const QsoListe& log,
                    const Kreisliste& ldkliste, QWidget* eltern = nullptr);

    std::vector<Felder> gewaehlt() const;

  private:
    void baueoberflaeche(const QString& name);
    void fuellefelder();
    void pruefe();
    void zeige();
    Einlesewahl wahl() const;

    Fremddatei datei_;
    const QsoListe& log_;
    const Kreisliste& ldkliste_;
    Einlesevorschau vorschau_;
    Einlesemodell* modell_;
    QLabel* ldatei_;
    QComboBox* eldkfeld_;
    QLabel* lohneldk_;
    QTableView* tabelle_;
    QLabel* lzahlen_;
    QCheckBox* cbneue_;
    QCheckBox* cbwiederholungen_;
    QCheckBox* cbohnekreis_;
    QLabel* lsumme_;
    QPushButton* btnuebernehmen_;
    QPushButton* btnabbrechen_;
};
