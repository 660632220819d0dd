// Draws the picture of the other-programs window: three bands, one per
// program of the maker, each with a logo, a small screenshot, a headline and
// what the program does. The window's buttons lie over the lower right
// corner of each band, so the bands are placed to match them.
//
// The picture is committed with the sources; after a change here, draw it
// anew with
//   cmake --build build/test --target programmbild

#include "ui/einstellungen.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

// The picture is 720 by 540 pixels; main fills it with the window colour first, so the 3-row gaps
// between bands and the rows below the last band show that colour.
constexpr int breite = 720;
constexpr int hoehe = 540;
// The window shows the picture from row 8 and column 0 to 699.
constexpr int sichtbar_oben = 8;
// Columns from 700 to 719 are painted over with the window colour after all bands are drawn, so
// anything a band puts there ends up hidden.
constexpr int sichtbar_rechts = 700;
const QColor fensterfarbe{159, 168, 207};
// Ink for the headline and the bullet texts of every band.
const QColor tinte{28, 36, 74};

// The product buttons, in picture rows: 8 more than in the window.
constexpr int knopf_links = 588;
// Size of the real button; zeichneband paints a frame 3 pixels wider on every side, so 111 by 26
// pixels.
constexpr int knopf_breite = 105;
constexpr int knopf_hoehe = 20;

// Everything needed to draw one band; the rows run from oben up to unten, and knopf_oben is the
// picture row of the button's top edge.
struct Band {
    einstellungen::Produkt produkt;
    int oben;
    int unten;  // exclusive
    int knopf_oben;
    QColor farbe;
    QString titel;
    QString unterzeile;
    QStringList punkte;
    // Both callbacks get the painter, the rectangle to fill and the band's colour; zeichneband
    // calls logo first and then bildschirm.
    std::function<void(QPainter&, const QRectF&, const QColor&)> logo;
    std::function<void(QPainter&, const QRectF&, const QColor&)> bildschirm;
};

// The pixel size is rounded to a whole number, so for example 7.4 becomes 7.
QFont schrift(double pixel, bool fett = false, bool kursiv = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qRound(pixel));
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

// Grey bars where a screenshot would show text too small to read.
void blindtext(QPainter& p, const QRectF& r, const QColor& farbe) {
    // The bar covers only the middle 40 percent of the height; with a height of 7 it starts 2.1
    // pixels down and is 2.8 pixels high, which leaves a gap between lines of stacked text.
    p.fillRect(QRectF(r.x(), r.y() + r.height() * 0.3, r.width(), r.height() * 0.4), farbe);
}

// A little window: frame, title bar with its buttons, and a client area that
// the caller fills. Returns the client area.
QRectF fenster(QPainter& p, const QRectF& r, const QColor& farbe, const QString& titel) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(r.translated(3, 3), 3, 3);
    p.setBrush(QColor(246, 247, 250));
    p.setPen(QPen(farbe.darker(140), 1));
    p.drawRoundedRect(r, 3, 3);
    const QRectF leiste(r.x() + 1, r.y() + 1, r.width() - 2, 13);
    QLinearGradient verlauf(leiste.topLeft(), leiste.bottomLeft());
    verlauf.setColorAt(0, farbe.lighter(125));
    verlauf.setColorAt(1, farbe);
    p.fillRect(leiste, verlauf);
    p.setPen(Qt::white);
    p.setFont(schrift(9, true));
    p.drawText(leiste.adjusted(5, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, titel);
    for (int i = 0; i < 3; ++i) {
        const QRectF knopf(leiste.right() - 11 - i * 11, leiste.y() + 3, 8, 7);
        p.fillRect(knopf, i == 0 ? QColor(214, 84, 72) : QColor(255, 255, 255, 150));
    }
    p.restore();
    // The client area starts just below the title bar and stays 1 pixel inside the frame. For r at
    // y 20 with height 100, the bar ends at 34 and the client area covers 35 to 119, which is 84
    // rows.
    return QRectF(r.x() + 1, leiste.bottom() + 1, r.width() - 2, r.bottom() - leiste.bottom() - 2);
}

// A rounded square in the product's colour, the ground of every logo.
void logogrund(QPainter& p, const QRectF& r, const QColor& farbe) {
    // Leaves its pen and brush set on the painter; every logo sets its own before it draws more.
    QLinearGradient verlauf(r.topLeft(), r.bottomRight());
    verlauf.setColorAt(0, farbe.lighter(135));
    verlauf.setColorAt(1, farbe.darker(115));
    p.setPen(QPen(farbe.darker(150), 1));
    p.setBrush(verlauf);
    p.drawRoundedRect(r, 12, 12);
}

// The logbook: a spiral-bound book with a pencil line and a wave.
void logo_logbuch(QPainter& p, const QRectF& r, const QColor& farbe) {
    logogrund(p, r, farbe);
    // For the 62-pixel logo this gives a 32 by 40 book, shifted 1 pixel right of centre so the
    // rings on its left edge fit inside.
    const QRectF buch(r.x() + 16, r.y() + 11, r.width() - 30, r.height() - 22);
    p.setPen(QPen(farbe.darker(160), 1));
    p.setBrush(QColor(252, 252, 246));
    p.drawRoundedRect(buch, 3, 3);
    p.setPen(QPen(QColor(180, 190, 200), 1));
    // Ruled lines every 6 pixels, starting 10 below the book's top and stopping 4 above its
    // bottom.
    for (double y = buch.y() + 10; y < buch.bottom() - 4; y += 6)
        p.drawLine(QPointF(buch.x() + 8, y), QPointF(buch.right() - 5, y));
    p.setPen(QPen(QColor(70, 70, 80), 2));
    p.setBrush(Qt::NoBrush);
    // Rings every 7 pixels, centred on the left edge so they stick out on both sides like a
    // binding.
    for (double y = buch.y() + 5; y < buch.bottom() - 3; y += 7)
        p.drawEllipse(QPointF(buch.x(), y), 3, 2);
    QPainterPath welle;
    welle.moveTo(buch.x() + 9, buch.center().y() + 4);
    for (int i = 1; i <= 24; ++i)
        welle.lineTo(buch.x() + 9 + i, buch.center().y() + 4 - 6 * qSin(i * M_PI / 6));
    p.setPen(QPen(farbe.darker(120), 2));
    p.drawPath(welle);
}

// The award manager: a rosette with two ribbons and a star.
void logo_diplom(QPainter& p, const QRectF& r, const QColor& farbe) {
    logogrund(p, r, farbe);
    // The centre sits 5 pixels above the middle because the ribbons reach 31 pixels below it.
    const QPointF mitte(r.center().x(), r.center().y() - 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 160));
    // seite mirrors the same five points, giving a left and a right ribbon.
    for (int seite : {-1, 1}) {
        QPolygonF band;
        band << QPointF(mitte.x() + seite * 3, mitte.y() + 8)
             << QPointF(mitte.x() + seite * 14, mitte.y() + 27)
             << QPointF(mitte.x() + seite * 9, mitte.y() + 26)
             << QPointF(mitte.x() + seite * 7, mitte.y() + 31)
             << QPointF(mitte.x() - seite * 4, mitte.y() + 10);
        p.drawPolygon(band);
    }
    QPolygonF rosette;
    for (int i = 0; i < 32; ++i) {
        const double winkel = i * M_PI / 16;
        // 32 points that switch between radius 18 and 15 give the 16 scallops of the rosette.
        const double radius = i % 2 ? 15 : 18;
        rosette << mitte + QPointF(radius * qCos(winkel), radius * qSin(winkel));
    }
    p.setBrush(QColor(236, 190, 60));
    p.setPen(QPen(QColor(160, 110, 20), 1));
    p.drawPolygon(rosette);
    p.setBrush(QColor(250, 226, 130));
    p.drawEllipse(mitte, 11, 11);
    QPolygonF stern;
    for (int i = 0; i < 10; ++i) {
        // Starting at −π/2 puts the first tip straight up, because y grows downwards; the 10
        // points switch between radius 8 and 3.4 to make a five-pointed star.
        const double winkel = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 ? 3.4 : 8;
        stern << mitte + QPointF(radius * qCos(winkel), radius * qSin(winkel));
    }
    p.setBrush(farbe.darker(110));
    p.setPen(Qt::NoPen);
    p.drawPolygon(stern);
}

// The beacon monitor: a lattice mast sending arcs to both sides.
void logo_bake(QPainter& p, const QRectF& r, const QColor& farbe) {
    logogrund(p, r, farbe);
    const double mitte = r.center().x();
    const double spitze = r.y() + 17;
    const double fuss = r.bottom() - 9;
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(mitte, spitze), QPointF(mitte - 11, fuss));
    p.drawLine(QPointF(mitte, spitze), QPointF(mitte + 11, fuss));
    p.setPen(QPen(Qt::white, 1.2));
    // Each of the 4 sections crosses two braces between the legs, whose half-width grows in steps
    // of 2.75 from 0 at the top to 11 at the foot, so the braces follow the slant of the legs.
    for (int i = 1; i <= 4; ++i) {
        const double y0 = spitze + (fuss - spitze) * (i - 1) / 4;
        const double y1 = spitze + (fuss - spitze) * i / 4;
        const double b0 = 11.0 * (i - 1) / 4;
        const double b1 = 11.0 * i / 4;
        p.drawLine(QPointF(mitte - b0, y0), QPointF(mitte + b1, y1));
        p.drawLine(QPointF(mitte + b0, y0), QPointF(mitte - b1, y1));
    }
    p.setBrush(QColor(255, 80, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(mitte, spitze - 2), 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
    // Three arcs around the lamp with radius 6·i+2 (8, 14, 20) whose alpha falls to 200, 145 and
    // 90. The angles are in sixteenths of a degree: 150 to 210 degrees on the left and −30 to 30
    // on the right.
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 255 - i * 55), 2, Qt::SolidLine, Qt::RoundCap));
        const QRectF bogen(mitte - 6 * i - 2, spitze - 2 - 6 * i - 2, 12 * i + 4, 12 * i + 4);
        p.drawArc(bogen, 150 * 16, 60 * 16);
        p.drawArc(bogen, -30 * 16, 60 * 16);
    }
}

// The logbook's main window: entry fields and the log table.
void bild_logbuch(QPainter& p, const QRectF& r, const QColor& farbe) {
    // All drawing below is clipped to the client area, and the clip is undone by the restore at
    // the end.
    const QRectF innen = fenster(p, r, farbe, QStringLiteral("Kladdo - Logbuch"));
    p.save();
    p.setClipRect(innen);
    p.setPen(QPen(QColor(170, 176, 190), 1));
    // The widths add up to 138, plus 4 pixels after each field, so the row ends 167 pixels into
    // the client area, which is 174 wide for the 176-pixel screenshot.
    const double felder[] = {32, 18, 32, 24, 16, 16};
    double x = innen.x() + 5;
    for (double b : felder) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x, innen.y() + 12, b, 10));
        blindtext(p, QRectF(x, innen.y() + 4, b * 0.7, 7), QColor(120, 126, 140));
        x += b + 4;
    }
    p.fillRect(QRectF(innen.right() - 30, innen.y() + 25, 25, 10), farbe);
    QRectF tabelle(innen.x() + 5, innen.y() + 40, innen.width() - 10, innen.height() - 45);
    p.fillRect(tabelle, Qt::white);
    p.setPen(QPen(QColor(190, 196, 208), 1));
    p.drawRect(tabelle);
    p.fillRect(QRectF(tabelle.x(), tabelle.y(), tabelle.width(), 10), QColor(222, 226, 234));
    p.setPen(QColor(60, 64, 80));
    p.setFont(schrift(7, true));
    // Column starts as fractions of the table width; the header texts and the bars in each row use
    // the same values, so they line up.
    const double spalten[] = {0, 0.09, 0.33, 0.46, 0.64, 0.81};
    const char* koepfe[] = {"Nr", "Call", "Band", "Mode", "Datum", "UTC"};
    for (int s = 0; s < 6; ++s)
        p.drawText(QPointF(tabelle.x() + 2 + spalten[s] * tabelle.width(), tabelle.y() + 8),
                   QString::fromLatin1(koepfe[s]));
    // A fixed seed gives the same bar lengths on every run, so drawing the picture again with
    // unchanged code gives the same image.
    QRandomGenerator zufall(7);
    // Rows are 9 pixels high and start below the 10-pixel header; a row is only drawn if it ends
    // at least 2 pixels above the table's bottom.
    for (int z = 0; z * 9 + 11 < tabelle.height() - 2; ++z) {
        const double y = tabelle.y() + 11 + z * 9;
        const QRectF zeile(tabelle.x() + 1, y, tabelle.width() - 2, 9);
        // Row 2 is shown as the selected row, with light bars on blue; the other odd rows get a
        // faint stripe.
        if (z == 2)
            p.fillRect(zeile, QColor(60, 110, 200));
        else if (z % 2)
            p.fillRect(zeile, QColor(244, 246, 250));
        const QColor balken = z == 2 ? QColor(230, 238, 255) : QColor(150, 156, 170);
        for (int s = 0; s < 6; ++s) {
            const double b =
                (s == 1 ? 0.17 : 0.08) * tabelle.width() * (0.6 + zufall.bounded(40) / 100.0);
            blindtext(p, QRectF(tabelle.x() + 2 + spalten[s] * tabelle.width(), y + 1, b, 7),
                      balken);
        }
    }
    p.restore();
}

// The award manager: a map of districts, worked, confirmed and missing.
void bild_diplom(QPainter& p, const QRectF& r, const QColor& farbe) {
    const QRectF innen = fenster(p, r, farbe, QStringLiteral("Diplomio - Kreise"));
    p.save();
    p.setClipRect(innen);
    // The map takes 58 percent of the width; the statistics column to its right uses what is left.
    const QRectF karte(innen.x() + 4, innen.y() + 4, innen.width() * 0.58, innen.height() - 8);
    p.fillRect(karte, QColor(222, 234, 246));
    QPainterPath umriss;
    // Three cubic curves that end at the starting point, making a closed outline.
    umriss.moveTo(karte.x() + karte.width() * 0.42, karte.y() + 4);
    umriss.cubicTo(karte.x() + karte.width() * 0.9, karte.y() + 2, karte.right() - 2,
                   karte.y() + karte.height() * 0.4, karte.right() - 8, karte.bottom() - 10);
    umriss.cubicTo(karte.x() + karte.width() * 0.7, karte.bottom(), karte.x() + 10,
                   karte.bottom() - 4, karte.x() + 6, karte.y() + karte.height() * 0.55);
    umriss.cubicTo(karte.x() + 2, karte.y() + 30, karte.x() + karte.width() * 0.2, karte.y() + 6,
                   karte.x() + karte.width() * 0.42, karte.y() + 4);
    // Intersecting with the client clip keeps the tiles both inside the outline and inside the
    // window.
    p.setClipPath(umriss, Qt::IntersectClip);
    QRandomGenerator zufall(11);
    const QColor farben[] = {QColor(86, 170, 96), QColor(238, 196, 70), QColor(200, 204, 212)};
    const double zelle = 11;
    // The grid starts one cell before the map and runs one cell past it, so the jittered tiles
    // leave no gaps at the outline's edges.
    for (double y = karte.y() - zelle; y < karte.bottom() + zelle; y += zelle) {
        for (double x = karte.x() - zelle; x < karte.right() + zelle; x += zelle) {
            const int wurf = zufall.bounded(10);
            // A roll of 0 to 9 picks green for 0–5, yellow for 6–7 and grey for 8–9, so about 60,
            // 20 and 20 percent.
            const QColor f = farben[wurf < 6 ? 0 : wurf < 8 ? 1 : 2];
            QPolygonF feld;
            // Moves each corner by a whole number from −2 to 2 pixels.
            const auto wackel = [&] { return zufall.bounded(5) - 2.0; };
            feld << QPointF(x + wackel(), y + wackel())
                 << QPointF(x + zelle + wackel(), y + wackel())
                 << QPointF(x + zelle + wackel(), y + zelle + wackel())
                 << QPointF(x + wackel(), y + zelle + wackel());
            p.setBrush(f);
            p.setPen(QPen(Qt::white, 0.8));
            p.drawPolygon(feld);
        }
    }
    // setClipRect replaces the outline clip, so the outline's stroke is drawn in full and not cut
    // down to its inner half.
    p.setClipRect(innen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(farbe.darker(130), 1.2));
    p.drawPath(umriss);
    const double x = karte.right() + 6;
    const double b = innen.right() - x - 5;
    p.setFont(schrift(7, true));
    const char* namen[] = {"Kreise", "Orte", "Inseln"};
    // Filled part of each progress bar; the fill starts 1 pixel inside the bar's frame and has
    // room for b−1 pixels.
    const double anteile[] = {0.78, 0.55, 0.31};
    for (int i = 0; i < 3; ++i) {
        const double y = innen.y() + 6 + i * 24;
        p.setPen(QColor(60, 64, 80));
        p.drawText(QPointF(x, y + 7), QString::fromLatin1(namen[i]));
        p.setPen(QPen(QColor(170, 176, 190), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x, y + 11, b, 7));
        p.fillRect(QRectF(x + 1, y + 12, (b - 1) * anteile[i], 6), farben[0]);
    }
    // Legend under the progress bars: one square in each map colour, in the same order as in
    // farben.
    const double y = innen.y() + 80;
    for (int i = 0; i < 3; ++i) {
        p.fillRect(QRectF(x, y + i * 10, 7, 7), farben[i]);
        blindtext(p, QRectF(x + 10, y + i * 10, b * (0.7 - i * 0.1), 7), QColor(130, 136, 150));
    }
    p.fillRect(QRectF(x, innen.bottom() - 14, b, 10), farbe);
    p.restore();
}

// The beacon monitor: signal strengths of three bands over the day.
void bild_bake(QPainter& p, const QRectF& r, const QColor& farbe) {
    const QRectF innen = fenster(p, r, farbe, QStringLiteral("Bakenfux - Monitor"));
    p.save();
    p.setClipRect(innen);
    // The plot leaves 16 pixels on the left and takes 58 percent of the client height; the source
    // list goes below it.
    const QRectF plot(innen.x() + 16, innen.y() + 6, innen.width() - 22, innen.height() * 0.58);
    p.fillRect(plot, QColor(20, 30, 44));
    p.setPen(QPen(QColor(60, 76, 96), 1, Qt::DotLine));
    // Dotted grid of 6 columns and 4 rows; only the inner lines are drawn.
    for (int i = 1; i < 6; ++i) {
        const double x = plot.x() + plot.width() * i / 6;
        p.drawLine(QPointF(x, plot.y()), QPointF(x, plot.bottom()));
    }
    for (int i = 1; i < 4; ++i) {
        const double y = plot.y() + plot.height() * i / 4;
        p.drawLine(QPointF(plot.x(), y), QPointF(plot.right(), y));
    }
    const QColor linien[] = {QColor(255, 190, 60), QColor(90, 220, 140), QColor(110, 170, 255)};
    for (int k = 0; k < 3; ++k) {
        QPainterPath kurve;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            // One slow wave over the whole width plus a small fast ripple, with each curve moved
            // down by 0.08; the value is a share of the plot height measured up from the bottom.
            const double wert = 0.5 + 0.32 * qSin(t * 2 * M_PI - 1.6 + k * 0.9) +
                                0.08 * qSin(t * 17 + k * 2.3) - k * 0.08;
            const QPointF punkt(plot.x() + t * plot.width(), plot.bottom() - wert * plot.height());
            // The first point starts the path and every later one adds a segment, 61 points in
            // total.
            i ? kurve.lineTo(punkt) : kurve.moveTo(punkt);
        }
        p.setPen(QPen(linien[k], 1.4));
        p.drawPath(kurve);
    }
    p.setPen(QColor(90, 96, 110));
    p.setFont(schrift(6));
    // Labels at the start, the middle and the end of the plot read 00 h, 12 h and 24 h, because
    // the number is zero-padded to two digits.
    for (int i = 0; i <= 4; i += 2)
        p.drawText(QPointF(plot.x() - 1 + plot.width() * i / 4 - 6, plot.bottom() + 8),
                   QStringLiteral("%1 h").arg(i * 6, 2, 10, QLatin1Char('0')));
    const double y0 = plot.bottom() + 13;
    // Adds 10-pixel rows while one still fits 8 pixels above the bottom of the client area,
    // cycling through the three curve colours.
    for (int i = 0; i * 10 + y0 + 8 < innen.bottom(); ++i) {
        const double y = y0 + i * 10;
        p.fillRect(QRectF(innen.x() + 6, y, 7, 7), linien[i % 3]);
        blindtext(p, QRectF(innen.x() + 17, y, 40, 7), QColor(120, 126, 140));
        // Gives 3, 8, 7, 6, 5, 4, 3 … lit segments out of 8, for example 3 + (2·5 mod 6) = 7 for
        // row 2.
        const int staerke = 3 + (i * 5) % 6;
        for (int s = 0; s < 8; ++s)
            p.fillRect(QRectF(innen.x() + 70 + s * 7, y + 1, 5, 6),
                       s < staerke ? QColor(80, 180, 90) : QColor(214, 218, 226));
    }
    p.fillRect(QRectF(innen.right() - 30, innen.bottom() - 12, 25, 9), farbe);
    p.restore();
}

// Draws one band from left to right: accent stripe, logo with name, screenshot, headline with
// bullet points, and the frame around the button's place.
void zeichneband(QPainter& p, const Band& band) {
    // The first band begins at row 0, but the window only shows the picture from row 8 on, so its
    // contents start at the visible top; the background still covers the whole band.
    const int oben = std::max(band.oben, sichtbar_oben);
    const QRect flaeche(0, band.oben, breite, band.unten - band.oben);
    QLinearGradient grund(flaeche.topLeft(), flaeche.bottomLeft());
    grund.setColorAt(0, QColor(252, 252, 255));
    grund.setColorAt(1, QColor(232, 236, 248));
    p.fillRect(flaeche, grund);
    // A 6-pixel stripe in the product's colour marks the band's left edge.
    p.fillRect(QRect(0, band.oben, 6, flaeche.height()), band.farbe);

    const QRectF logo(22, oben + 14, 62, 62);
    band.logo(p, logo, band.farbe);
    p.setPen(band.farbe.darker(130));
    p.setFont(schrift(15, true));
    // The name and the line under it are centred in a 90-pixel column starting at x 8, under the
    // logo.
    p.drawText(QRectF(8, logo.bottom() + 6, 90, 20), Qt::AlignHCenter | Qt::AlignTop,
               band.produkt.name);
    p.setPen(QColor(90, 96, 120));
    p.setFont(schrift(10, false, true));
    p.drawText(QRectF(8, logo.bottom() + 25, 90, 16), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("für Windows"));

    // 12 rows of space above and 14 below; for the first band (oben 8, unten 197) the screenshot
    // is 163 pixels high.
    const QRectF bild(110, oben + 12, 176, band.unten - oben - 26);
    band.bildschirm(p, bild, band.farbe);

    const double links = 306;
    p.setPen(tinte);
    p.setFont(schrift(18, true));
    p.drawText(QPointF(links, oben + 32), band.titel);
    p.setPen(band.farbe.darker(125));
    p.setFont(schrift(12, false, true));
    p.drawText(QPointF(links, oben + 51), band.unterzeile);
    p.setFont(schrift(12));
    // One bullet point every 18 pixels, starting 74 pixels below the band's visible top; nothing
    // limits how many there are, so too many points run into the button row.
    for (int i = 0; i < band.punkte.size(); ++i) {
        const double y = oben + 74 + i * 18;
        p.setPen(Qt::NoPen);
        p.setBrush(band.farbe);
        p.drawEllipse(QPointF(links + 4, y - 4), 3, 3);
        p.setPen(tinte);
        p.drawText(QPointF(links + 14, y), band.punkte[i]);
    }

    // A frame in the product's colour around the place of the real button.
    const QRectF knopf(knopf_links, band.knopf_oben, knopf_breite, knopf_hoehe);
    p.setPen(Qt::NoPen);
    p.setBrush(band.farbe);
    // The frame is drawn filled; the real button covers its middle in the window, so only a
    // 3-pixel rim shows.
    p.drawRoundedRect(knopf.adjusted(-3, -3, 3, 3), 4, 4);
    p.setPen(QColor(70, 76, 100));
    p.setFont(schrift(11, true));
    // The label ends 12 pixels left of the button; its box is 588 − 12 − 306 = 270 pixels wide,
    // right-aligned.
    p.drawText(QRectF(links, knopf.y(), knopf.x() - 12 - links, knopf.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Mehr erfahren und testen:"));
}

QList<Band> baender() {
    using namespace einstellungen;
    // The buttons lie at rows 164, 335 and 504 of the window, 8 rows lower in
    // the picture; each band ends 5 rows below its button.
    const int knopf[] = {164 + 8, 335 + 8, 504 + 8};
    // This gives unten 197, 368 and 537; the bands after the first start 3 rows after the one
    // before, at 200 and 371, and 3 rows are left below the last band.
    const int unten[] = {knopf[0] + knopf_hoehe + 5, knopf[1] + knopf_hoehe + 5,
                         knopf[2] + knopf_hoehe + 5};
    // The values are in the order of Band's fields, so a change to the struct's field order must
    // be made here too.
    return {
        {produkt1,
         0,
         unten[0],
         knopf[0],
         QColor(0, 128, 128),
         QStringLiteral("%1 – das Logbuch für jeden Funktag").arg(produkt1.name),
         QStringLiteral("Schnell erfasst, sicher gespeichert, jederzeit wiedergefunden."),
         {QStringLiteral("QSO-Eingabe in Sekunden, mit Vorschlägen aus dem Log"),
          QStringLiteral("ADIF-Import und -Export, auch für riesige Logs"),
          QStringLiteral("QSL-Verwaltung: gesendet, erhalten, bestätigt"),
          QStringLiteral("Statistik nach Band, Betriebsart, Land und Jahr")},
         logo_logbuch,
         bild_logbuch},
        {produkt2,
         unten[0] + 3,
         unten[1],
         knopf[1],
         QColor(150, 30, 60),
         QStringLiteral("%1 – jedes Diplom fest im Griff").arg(produkt2.name),
         QStringLiteral("Zeigt auf einen Blick, was Ihnen noch fehlt."),
         {QStringLiteral("Führt Buch über Kreise, Orte, Inseln und Länder"),
          QStringLiteral("Farbige Karte: gearbeitet, bestätigt, noch offen"),
          QStringLiteral("Druckt fertige Antragslisten für die Diplomstelle"),
          QStringLiteral("Liest die Logs von %1 und anderen per ADIF").arg(produkt1.name)},
         logo_diplom,
         bild_diplom},
        {produkt3,
         unten[1] + 3,
         unten[2],
         knopf[2],
         QColor(214, 110, 20),
         QStringLiteral("%1 – sehen, wann das Band aufgeht").arg(produkt3.name),
         QStringLiteral("Der Bakenmonitor mit Ausbreitungsvorhersage."),
         {QStringLiteral("Hört die Baken selbsttätig ab und steuert den TRX"),
          QStringLiteral("Zeichnet die Signalstärken über Tag und Nacht auf"),
          QStringLiteral("Sagt Öffnungen auf 10 m und 6 m voraus"),
          QStringLiteral("Meldet neue Öffnungen mit Ton und Hinweisfenster")},
         logo_bake,
         bild_bake},
    };
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        // Exits with 2 if no target file, or more than one, is given.
        std::fprintf(stderr, "Aufruf: %s ziel.png\n", argv[0]);
        return 2;
    }
    // Without a display the offscreen platform is used; a value the caller has set is left as it
    // is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before the fonts are used in text drawing.
    QGuiApplication app(argc, argv);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(fensterfarbe);
    QPainter p(&bild);
    // Antialiasing smooths the thin lines, arcs and small text of the screenshots.
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The bands do not overlap, so the order they are drawn in only matters for the strip that is
    // painted over afterwards.
    for (const Band& band : baender()) zeichneband(p, band);
    // The columns beyond the window's edge are never seen.
    p.fillRect(QRect(sichtbar_rechts, 0, breite - sichtbar_rechts, hoehe), fensterfarbe);
    // Painting must be ended before the image is saved.
    p.end();
    // The path comes from the command line in the local 8-bit encoding; a failed write exits with
    // 1.
    if (!bild.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: kann %s nicht schreiben\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
