#pragma once

#include "log/fortschritt.h"

#include <QImage>
#include <QWidget>
#include <vector>

class QPainter;

// The number of worked districts of the list over the QSO dates, as a step
// line from the first point to the last, with the dates beneath it and the
// counts up to the list's size beside it. Drawn with QPainter: Qt Charts
// would be a new package for one line.
class Verlaufsbild : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    // The points and the number of the list's districts, the top of the
    // count axis.
    void zeige(std::vector<Fortschrittspunkt> punkte, int kreise);
    const std::vector<Fortschrittspunkt>& punkte() const { return punkte_; }
    // The chart on a white ground of that size, for a file.
    QImage bild(QSize groesse) const;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    void male(QPainter& maler, const QRect& flaeche) const;
    void maleachsen(QPainter& maler, const QRect& feld) const;

    std::vector<Fortschrittspunkt> punkte_;
    int kreise_ = 0;
};
