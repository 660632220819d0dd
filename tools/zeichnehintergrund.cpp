// Draws the background picture of the main window: the entry form and the
// list in the manner of a web page. The window's controls lie on what is
// drawn here, so every place below is a place of the window, written as the
// window's layout gives it and moved into the picture by imbild().
//
//   zeichnehintergrund <file.jpg>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QString>
#include <cstdio>

namespace {

const QSize groesse{636, 435};
const QPoint ursprung{21, 8};  // where the window shows the picture

// The page around the two panels is the window's own colour, so that the
// picture's edges do not show where the controls reach beyond it.
const QColor seite{124, 156, 206};
const QColor karte{236, 241, 248};
const QColor rahmen{96, 112, 150};
const QColor navy{0, 0, 128};
const QColor kopfschrift{196, 208, 240};
const QColor eingabegrau{212, 220, 234};
const QColor feldrand{122, 134, 154};
const QColor weiss{255, 255, 255};
const QColor silber{192, 192, 192};
const QColor linkblau{0, 0, 255};
const QColor textdunkel{24, 32, 64};
const QColor hinweis{72, 80, 104};
const QColor tabellenkopf{214, 214, 214};
const QColor tabellenlinie{176, 180, 188};

QRect imbild(int links, int oben, int breite, int hoehe) {
    return QRect(QPoint(links, oben) - ursprung, QSize(breite, hoehe));
}

QFont arial(int hoehe, bool fett = false, bool unterstrichen = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(hoehe);
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    return f;
}

void text(QPainter& p, const QRect& ort, const QString& s, const QFont& f, const QColor& farbe,
          Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter) {
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(ort, int(ausrichtung) | Qt::TextSingleLine, s);
}

// A rectangle with a one-pixel border that lies inside it, as a control's does.
void kasten(QPainter& p, const QRect& ort, const QColor& grund, const QColor& rand) {
    p.fillRect(ort, rand);
    p.fillRect(ort.adjusted(1, 1, -1, -1), grund);
}

void titelleiste(QPainter& p, const QRect& ort, const QString& rechts) {
    p.fillRect(ort, navy);
    text(p, ort.adjusted(0, 0, -12, 0), rechts, arial(12, true), kopfschrift,
         Qt::AlignRight | Qt::AlignVCenter);
}

// A field with its caption above it.
void feld(QPainter& p, const QString& name, const QRect& ort) {
    text(p, QRect(ort.left() + 1, ort.top() - 18, ort.width() + 20, 15), name, arial(12, true),
         textdunkel, Qt::AlignLeft | Qt::AlignBottom);
    kasten(p, ort, weiss, feldrand);
}

void auswahlfeld(QPainter& p, const QString& name, const QRect& ort) {
    feld(p, name, ort);
    const QPoint mitte(ort.right() - 8, ort.center().y() + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(textdunkel);
    const QPoint pfeil[] = {mitte + QPoint(-4, -3), mitte + QPoint(4, -3), mitte + QPoint(0, 2)};
    p.drawPolygon(pfeil, 3);
}

void knopf(QPainter& p, const QRect& ort, const QString& beschriftung) {
    QLinearGradient verlauf(ort.topLeft(), ort.bottomLeft());
    verlauf.setColorAt(0, QColor(252, 252, 252));
    verlauf.setColorAt(1, QColor(234, 236, 240));
    p.fillRect(ort, QColor(104, 110, 124));
    p.fillRect(ort.adjusted(1, 1, -1, -1), verlauf);
    text(p, ort, beschriftung, arial(13), textdunkel, Qt::AlignCenter);
}

void eingabebereich(QPainter& p) {
    kasten(p, QRect(4, 4, 632, 149), eingabegrau, rahmen);
    titelleiste(p, QRect(4, 4, 632, 30), QStringLiteral("Kreiswimpel"));

    feld(p, QStringLiteral("Call"), imbild(47, 79, 83, 24));
    feld(p, QStringLiteral("LDK"), imbild(142, 79, 48, 24));
    feld(p, QStringLiteral("Standort"), imbild(200, 79, 121, 24));
    feld(p, QStringLiteral("Datum"), imbild(334, 79, 85, 24));
    feld(p, QStringLiteral("UTC"), imbild(430, 79, 62, 24));
    auswahlfeld(p, QStringLiteral("Band"), imbild(504, 79, 62, 24));
    auswahlfeld(p, QStringLiteral("Mode"), imbild(576, 79, 57, 24));

    const QRect links = imbild(36, 109, 401, 41);
    p.fillRect(links, silber);
    text(p, imbild(44, 117, 87, 16), QStringLiteral("Eintrag suchen"), arial(13, false, true),
         linkblau, Qt::AlignLeft | Qt::AlignTop);
    knopf(p, imbild(544, 119, 93, 24), QStringLiteral("Speichern"));
}

void tabelle(QPainter& p, const QRect& ort) {
    const int breiten[] = {46, 74, 46, 219, 84, 47, 45, 45};
    const char* koepfe[] = {"lfd.Nr", "Call", "LDK", "Standort", "Datum", "UTC", "Band", "Mode"};
    constexpr int zeile = 16;
    p.fillRect(ort, weiss);
    p.fillRect(QRect(ort.topLeft(), QSize(ort.width(), zeile)), tabellenkopf);
    p.setPen(tabellenlinie);
    for (int y = ort.top() + zeile - 1; y <= ort.bottom(); y += zeile)
        p.drawLine(ort.left(), y, ort.right(), y);
    int x = ort.left();
    for (int i = 0; i < 8; ++i) {
        text(p, QRect(x + 4, ort.top(), breiten[i] - 6, zeile - 1), QString::fromLatin1(koepfe[i]),
             arial(12), textdunkel);
        x += breiten[i];
        p.setPen(tabellenlinie);
        p.drawLine(x - 1, ort.top(), x - 1, ort.bottom());
    }
}

void listenbereich(QPainter& p) {
    kasten(p, QRect(4, 175, 632, 56), karte, rahmen);
    titelleiste(p, QRect(4, 175, 632, 33), QStringLiteral("Logbuch"));
    text(p, QRect(12, 208, 600, 22),
         QStringLiteral("Zum Ändern oder Löschen eine Zeile der Liste anklicken."), arial(12),
         hinweis);
    tabelle(p, imbild(26, 238, 631, 243));
}

QImage zeichne() {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(seite);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    eingabebereich(p);
    listenbereich(p);
    return bild;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: zeichnehintergrund <datei.jpg>\n");
        return 2;
    }
    // Baseline, not progressive: the window's picture is a plain JPEG.
    QImageWriter schreiber(QString::fromLocal8Bit(argv[1]), "jpeg");
    schreiber.setQuality(95);
    schreiber.setOptimizedWrite(false);
    schreiber.setProgressiveScanWrite(false);
    if (!schreiber.write(zeichne())) {
        std::fprintf(stderr, "%s\n", qPrintable(schreiber.errorString()));
        return 1;
    }
    return 0;
}
