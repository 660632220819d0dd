/*
 * Draws the step chart of worked districts over dates, either into the widget on each paint or
 * into an image for a file. Both paths set up a ground and a pen and then share male, which draws
 * the title and, when there is data, the axes and the line. zeige stores the points and the list's
 * size and only schedules a repaint, so every drawing reads the last stored state. The x axis runs
 * from the first point's date to the last, and the y axis from zero to kreise_.
 */
#include "ui/verlaufsbild.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace {

// Only the progress line takes this colour; the title, frame and labels use the pen that
// paintEvent or bild sets.
const QColor linienfarbe(0, 90, 170);

// The first and the last day on the axis: a single day gets one on either
// side, so that its step has a width.
std::pair<QDate, QDate> tage(const std::vector<Fortschrittspunkt>& punkte) {
    const QDate von = punkte.front().datum;
    const QDate bis = punkte.back().datum;
    // Example: points on one day only give von one day before it and bis one day after it, so
    // daysTo is 2, the day sits mid-axis, and the width per day in male has no zero to divide by
    // in that case.
    return von == bis ? std::pair{von.addDays(-1), bis.addDays(1)} : std::pair{von, bis};
}

}  // namespace

// The vector is taken by value so that a caller can move it in; update only schedules a paint.
void Verlaufsbild::zeige(std::vector<Fortschrittspunkt> punkte, int kreise) {
    punkte_ = std::move(punkte);
    kreise_ = kreise;
    update();
}

// A fixed white ground and black pen, not the palette, so the saved picture does not follow the
// desktop's colours; the widget's font keeps the layout it has on screen.
QImage Verlaufsbild::bild(QSize groesse) const {
    QImage b(groesse, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter maler(&b);
    maler.setFont(font());
    maler.setPen(Qt::black);
    male(maler, b.rect());
    return b;
}

void Verlaufsbild::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().base());
    maler.setPen(palette().color(QPalette::Text));
    male(maler, rect());
}

void Verlaufsbild::male(QPainter& maler, const QRect& flaeche) const {
    const QFontMetrics mass = maler.fontMetrics();
    const QString titel = QStringLiteral("Gearbeitete Kreise der Liste: %1 von %2")
                              .arg(punkte_.empty() ? 0 : punkte_.back().kreise)
                              .arg(kreise_);
    // One line height is the margin unit for the title, the axes and the labels.
    const int rand = mass.height();
    maler.drawText(flaeche.adjusted(rand, rand / 2, -rand, 0), Qt::AlignTop | Qt::AlignHCenter,
                   titel);
    // With no points or no list size there is nothing to scale against, so only the title and a
    // notice are drawn; this also keeps the division by kreise_ below from being reached with
    // zero.
    if (punkte_.empty() || kreise_ <= 0) {
        maler.drawText(flaeche, Qt::AlignCenter,
                       QStringLiteral("Noch kein Kreis der Liste gearbeitet"));
        return;
    }
    // The left margin holds the widest count label, the top two lines hold the title, the right
    // half a date label (so the last date, centred on the edge, still fits) and the bottom two
    // lines hold the dates.
    const QRect feld = flaeche.adjusted(
        rand + mass.horizontalAdvance(QString::number(kreise_)) + rand / 2, 2 * rand,
        -rand - mass.horizontalAdvance(QStringLiteral("00.00.0000")) / 2, -2 * rand);
    if (feld.width() < 10 || feld.height() < 10) return;
    maleachsen(maler, feld);
    // Plain names, not a structured binding: the lambdas below take them.
    const QDate von = tage(punkte_).first;
    const QDate bis = tage(punkte_).second;
    // Pixels per day: points 3 days apart on a field 600 wide give 200.
    const double tageje = double(feld.width()) / double(von.daysTo(bis));
    const auto x = [&](QDate d) { return feld.left() + double(von.daysTo(d)) * tageje; };
    // Counts grow upwards: on a field 200 high with 40 districts, 10 districts lie 50 pixels above
    // the bottom.
    const auto y = [&](int n) { return feld.bottom() - double(n) * feld.height() / kreise_; };
    QPainterPath linie(QPointF(x(punkte_.front().datum), y(0)));
    for (const Fortschrittspunkt& p : punkte_) {
        // Each point first carries the previous count flat to its date and then rises to its own
        // count, giving steps, not slopes.
        linie.lineTo(x(p.datum), linie.currentPosition().y());
        linie.lineTo(x(p.datum), y(p.kreise));
    }
    // The last count is carried to the end of the axis, which for a single day is one day past it.
    linie.lineTo(x(bis), linie.currentPosition().y());
    // Save and restore keep antialiasing and the wide pen from reaching later drawing on the same
    // painter.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(linienfarbe, 2));
    maler.drawPath(linie);
    maler.restore();
}

// The frame, the count of the list at the top and none at the bottom, and
// up to six dates evenly spread beneath.
void Verlaufsbild::maleachsen(QPainter& maler, const QRect& feld) const {
    const QFontMetrics mass = maler.fontMetrics();
    maler.drawLine(feld.bottomLeft(), feld.bottomRight());
    maler.drawLine(feld.bottomLeft(), feld.topLeft());
    // Ticks at zero, half and the full size, the half rounded down: 5 districts give 0, 2 and 5.
    for (const int n : {0, kreise_ / 2, kreise_}) {
        const int h = feld.bottom() - n * feld.height() / kreise_;
        maler.drawLine(feld.left() - 3, h, feld.left(), h);
        // Each label box runs from the left edge to just short of the tick and is right-aligned,
        // so the labels end next to the axis.
        const QRect ort(0, h - mass.height() / 2, feld.left() - 5, mass.height());
        maler.drawText(ort, Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
    }
    const auto [von, bis] = tage(punkte_);
    const qint64 spanne = von.daysTo(bis);
    const int breite = mass.horizontalAdvance(QStringLiteral("00.00.0000 "));
    // As many steps as fit with a label's width of space between labels, from one to five: a field
    // 600 wide with labels 70 wide gives 600 / 140 = 4 steps, so five dates.
    const qint64 marken = std::clamp<qint64>(feld.width() / std::max(1, 2 * breite), 1, 5);
    for (qint64 i = 0; i <= marken; ++i) {
        // Days are found by integer division: 10 days in 4 steps fall on days 0, 2, 5, 7 and 10.
        const QDate d = von.addDays(spanne * i / marken);
        const int x = feld.left() + int(feld.width() * i / marken);
        maler.drawLine(x, feld.bottom(), x, feld.bottom() + 3);
        const QRect ort(x - breite, feld.bottom() + 4, 2 * breite, mass.height());
        maler.drawText(ort, Qt::AlignHCenter | Qt::AlignTop, d.toString(u"dd.MM.yyyy"));
    }
}
