#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class Einlesung;

// The word after an import: how many QSOs came in, and "Rückgängig", which
// takes exactly them out again for as long as nothing else has changed the
// log. A window of its own beside the main window, so that the user may
// look at the log before deciding; it holds the import and goes when it is
// closed.
class Teinlesemeldung : public QDialog {
    Q_OBJECT
  public:
    // Takes the import as its child.
    Teinlesemeldung(Einlesung* einlesung, const QString& datei, QWidget* eltern);

  signals:
    // The imported QSOs are out of the log again.
    void zurueckgenommen();

  private:
    void rueckgaengigClick();

    Einlesung* einlesung_;
    QString datei_;
    QLabel* ltext_;
    QPushButton* btnrueckgaengig_;
    QPushButton* btnok_;
};
