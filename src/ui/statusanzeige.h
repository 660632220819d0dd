#pragma once

#include "check/kreisstatus.h"

#include <QLabel>

// The award status of the entry being typed, in the free strip beside
// "weitere Programme": a panel in green for something new, in red for the
// repeat, else in the navy of the caption panels, each with white letters,
// which the window's blue would swallow. Empty, it is hidden, and the
// window looks as it did without it. It takes no mouse: it only informs.
class Statusanzeige : public QLabel {
    Q_OBJECT
  public:
    explicit Statusanzeige(QWidget* eltern);

    void zeige(const Kreisstatus& status);
    // Whether a text fits the strip: two lines at most.
    bool passt(const QString& text) const;

  private:
    QString eingepasst(const QString& text) const;
};
