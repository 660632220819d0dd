// Draws the program's icon: a pennant on an antenna mast that sends. The
// shapes are built once as filled paths on a 256 by 256 grid; the same paths
// give the scalable picture and each PNG, so that no size drifts from the
// others.
//
//   zeichnesymbol <folder>
//
// writes symbol.svg and symbol-<size>.png into the folder. The pictures are
// committed with the sources; after a change here, draw them anew with
//   cmake --build build/test --target symbol

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <QtMath>
#include <cstdio>
#include <vector>

namespace {

constexpr int raster = 256;
const int groessen[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct Flaeche {
    QPainterPath pfad;
    QColor farbe;
};

QPainterPath strich(const QPainterPath& linie, double breite) {
    QPainterPathStroker stift;
    stift.setWidth(breite);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    return stift.createStroke(linie).simplified();
}

QPainterPath dreieck(QPointF a, QPointF b, QPointF c) {
    QPainterPath p(a);
    p.lineTo(b);
    p.lineTo(c);
    p.closeSubpath();
    return p;
}

// The waves leave the mast's tip to the left, where the pennant leaves room.
QPainterPath welle(double radius) {
    const QPointF spitze(92, 40);
    QPainterPath bogen;
    const QRectF kreis(spitze.x() - radius, spitze.y() - radius, 2 * radius, 2 * radius);
    bogen.arcMoveTo(kreis, 125);
    bogen.arcTo(kreis, 125, 80);
    return strich(bogen, 11);
}

std::vector<Flaeche> flaechen() {
    const QColor navy{28, 36, 74};
    const QColor gold{242, 190, 44};
    const QColor rot{200, 40, 44};
    QPainterPath mast;
    mast.addRoundedRect(QRectF(84, 40, 16, 200), 6, 6);
    QPainterPath fuss;
    fuss.addRoundedRect(QRectF(52, 226, 80, 18), 8, 8);
    QPainterPath kugel;
    kugel.addEllipse(QPointF(92, 36), 14, 14);
    return {
        {welle(34), navy},
        {welle(58), navy},
        {dreieck({100, 58}, {100, 178}, {236, 118}), navy},
        {dreieck({106, 68}, {106, 168}, {222, 118}), gold},
        {dreieck({106, 102}, {106, 134}, {164, 118}), rot},
        {mast.united(fuss), navy},
        {kugel, rot},
    };
}

QString zahl(double wert) {
    return QString::number(qRound(wert * 100) / 100.0, 'g', 10);
}

// Moves, lines and cubic curves are all that a painter path holds.
QString svgpfad(const QPainterPath& pfad) {
    QString d;
    for (int i = 0; i < pfad.elementCount(); ++i) {
        const QPainterPath::Element e = pfad.elementAt(i);
        if (e.isMoveTo())
            d += QStringLiteral("M");
        else if (e.isLineTo())
            d += QStringLiteral("L");
        else if (e.isCurveTo())
            d += QStringLiteral("C");
        else
            d += QStringLiteral(" ");
        d += zahl(e.x) + u' ' + zahl(e.y);
    }
    return d + u'Z';
}

QString svg(const std::vector<Flaeche>& teile) {
    QString text = QStringLiteral(
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n")
                       .arg(raster);
    for (const Flaeche& f : teile)
        text += QStringLiteral("  <path fill=\"%1\" fill-rule=\"nonzero\" d=\"%2\"/>\n")
                    .arg(f.farbe.name(), svgpfad(f.pfad));
    return text + QStringLiteral("</svg>\n");
}

QImage png(const std::vector<Flaeche>& teile, int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(groesse) / raster, double(groesse) / raster);
    p.setPen(Qt::NoPen);
    for (const Flaeche& f : teile) {
        p.setBrush(f.farbe);
        p.drawPath(f.pfad);
    }
    return bild;
}

bool schreibe(const QString& name, const QString& text) {
    QFile datei(name);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return datei.write(text.toUtf8()) >= 0 && datei.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: zeichnesymbol <ordner>\n");
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    const std::vector<Flaeche> teile = flaechen();
    if (!schreibe(ordner.filePath(QStringLiteral("symbol.svg")), svg(teile))) {
        std::fprintf(stderr, "Kann symbol.svg nicht schreiben\n");
        return 1;
    }
    for (int groesse : groessen) {
        const QString name = ordner.filePath(QStringLiteral("symbol-%1.png").arg(groesse));
        if (!png(teile, groesse).save(name, "png")) {
            std::fprintf(stderr, "Kann %s nicht schreiben\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
