/*
 * Checks the main test window against fixed pixel coordinates: its own size, title, colours and
 * font, and the place, size, text, font, colours and stacking of each named control. It also
 * checks the background picture's JPEG header and whether the controls lie on the shapes drawn in
 * that picture, along with the table's geometry and behaviour. Controls are looked up by name
 * through steuerelement, using the data tag of each row, so row names must match those names
 * exactly. Most tests build a fresh Testfenster and never show it; only zentriert and kopfzeile
 * show it, because they need a real screen position or a laid-out viewport.
 */
#include "ui/einstellungen.h"
#include "ui/fensterteile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>

namespace {

// Reference colours shared by the data rows, the pixel checks and the checks against the drawn
// picture.
const QColor navy{0, 0, 128};
const QColor silber{192, 192, 192};
const QColor weiss{255, 255, 255};

// What a control shows: its caption or text, or the items of a list.
QStringList inhalt(const QWidget* w) {
    // The casts are tried in turn, and a control of none of these four kinds yields an empty list.
    // A table or frame therefore needs an empty expected list in its data row.
    if (const auto* l = qobject_cast<const QLabel*>(w)) return {l->text()};
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return {e->text()};
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return {b->text()};
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        QStringList eintraege;
        // Each item goes into the list in its current order, so the expected list also checks the
        // order of the entries.
        for (int i = 0; i < c->count(); ++i) eintraege << c->itemText(i);
        return eintraege;
    }
    return {};
}

QRect imfenster(const QWidget* w, const Testfenster& f) {
    // Maps the widget's origin through its parents into window coordinates, so a control nested in
    // a panel is placed correctly. For example, lsuchen sits inside Panel2 but reports (44, 117)
    // in the window.
    return {w->mapTo(&f, QPoint()), w->size()};
}

bool aehnlich(const QColor& a, const QColor& b, int toleranz) {
    // Each colour channel is compared on its own and alpha is ignored. With a tolerance of 20,
    // (240, 250, 255) counts as similar to white, but (230, 255, 255) does not.
    return qAbs(a.red() - b.red()) <= toleranz && qAbs(a.green() - b.green()) <= toleranz &&
           qAbs(a.blue() - b.blue()) <= toleranz;
}

// The frame header of a JPEG: the first start-of-frame marker with its kind
// (0xC0 baseline, 0xC2 progressive, ...), precision, size and components.
struct Bildkopf {
    // The fields default to zero, so a file that could not be parsed gives marke 0 and fails the
    // comparison with 0xC0.
    int marke = 0, bits = 0, hoehe = 0, breite = 0, komponenten = 0;
};

Bildkopf jpegkopf(const QByteArray& d) {
    // Any index past the end reads as 0, so a truncated header gives zeros instead of reading out
    // of range.
    const auto byte = [&d](qsizetype i) { return i < d.size() ? quint8(d[i]) : 0; };
    // A JPEG must begin with the start-of-image marker. Otherwise the empty header is returned at
    // once.
    if (byte(0) != 0xFF || byte(1) != 0xD8) return {};
    // The loop needs the marker and two length bytes to exist; i + 3 < size guarantees that much.
    for (qsizetype i = 2; i + 3 < d.size();) {
        // Segments must follow each other exactly. Any byte other than 0xFF where a marker is
        // expected ends the search with the empty header.
        if (byte(i) != 0xFF) return {};
        const int marke = byte(i + 1);
        // The length is big-endian and counts its own two bytes but not the two marker bytes.
        const int laenge = byte(i + 2) << 8 | byte(i + 3);
        const bool rahmen =
            marke >= 0xC0 && marke <= 0xCF && marke != 0xC4 && marke != 0xC8 && marke != 0xCC;
        if (rahmen)
            return {marke, byte(i + 4), byte(i + 5) << 8 | byte(i + 6),
                    byte(i + 7) << 8 | byte(i + 8), byte(i + 9)};
        // Moves past the marker and the segment. For example, a segment at i = 2 with length 16
        // moves i to 20.
        i += 2 + laenge;
    }
    return {};
}

}  // namespace

// Each slot builds its own window, so no test depends on another test's state.
class TestFensterlayout : public QObject {
    Q_OBJECT
  private slots:
    void fenster() {
        Testfenster f;
        QVERIFY(f.isWindow());
        // The window must be a plain top-level window, not a dialog.
        QVERIFY(!qobject_cast<QDialog*>(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("Kartora  Kreiswimpel"));
        // Equal minimum and maximum sizes fix the window at exactly 692 by 545, so no layout or
        // user resize can move the controls off their pixel positions.
        QCOMPARE(f.size(), QSize(692, 545));
        QCOMPARE(f.minimumSize(), QSize(692, 545));
        QCOMPARE(f.maximumSize(), QSize(692, 545));
        const Qt::WindowFlags flags = f.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        // Together with the fixed size, the window offers only close and the system menu, with no
        // minimise or maximise.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(124, 156, 206));
        QCOMPARE(f.font().family(), QStringLiteral("MS Sans Serif"));
        // The size is given in pixels, not points, so it does not change with the screen's DPI.
        QCOMPARE(f.font().pixelSize(), 11);
    }

    void zentriert() {
        Testfenster f;
        // The window is first moved to the corner, so the check only passes if showing it centres
        // the window again.
        f.move(0, 0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The window is compared with the screen's available area rather than its full geometry.
        // One pixel is allowed for rounding, since the odd height of 545 has no whole-pixel
        // centre.
        const QPoint abstand = f.geometry().center() - f.screen()->availableGeometry().center();
        QVERIFY2(abstand.manhattanLength() <= 1,
                 qPrintable(QString("%1, %2").arg(abstand.x()).arg(abstand.y())));
    }

    void steuerelemente_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QPoint>("ort");
        // An invalid size means the expected size is the text's own extent, measured in
        // steuerelemente from the control's font.
        QTest::addColumn<QSize>("groesse");  // invalid: follows the caption
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<QString>("familie");  // empty: no text to show
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("unterstrichen");
        QTest::addColumn<QColor>("schrift");  // invalid: the system's text colour
        QTest::addColumn<QColor>("grund");    // invalid: paints no ground of its own

        const QString arial = QStringLiteral("Arial");
        // A list holding one empty string: a line edit starts with no text but still reports a
        // single text.
        const QStringList leer{QString()};
        const QColor system;
        // The picture label holds a pixmap and an empty caption. Its empty family skips all font
        // checks for this row.
        QTest::newRow("Image1") << "QLabel" << QPoint(21, 8) << QSize(636, 435) << QStringList{""}
                                << QString() << 0 << false << false << system << system;
        QTest::newRow("lkartora") << "QLabel" << QPoint(488, 512) << QSize()
                                  << QStringList{einstellungen::kartorahost} << arial << 19 << true
                                  << false << weiss << system;
        QTest::newRow("ecall") << "QLineEdit" << QPoint(47, 79) << QSize(83, 24) << leer << arial
                               << 13 << false << false << system << system;
        QTest::newRow("eldk") << "QLineEdit" << QPoint(142, 79) << QSize(48, 24) << leer << arial
                              << 13 << false << false << system << system;
        QTest::newRow("estandort") << "QLineEdit" << QPoint(200, 79) << QSize(121, 24) << leer
                                   << arial << 13 << false << false << system << system;
        QTest::newRow("grid") << "QTableView" << QPoint(26, 238) << QSize(631, 243) << QStringList{}
                              << arial << 12 << false << false << system << system;
        QTest::newRow("pcaptionliste")
            << "QLabel" << QPoint(36, 187) << QSize(185, 25) << QStringList{"( 0 QSO )"} << arial
            << 13 << true << false << weiss << navy;
        QTest::newRow("edatum") << "QLineEdit" << QPoint(334, 79) << QSize(85, 24) << leer << arial
                                << 13 << false << false << system << system;
        QTest::newRow("ezeit") << "QLineEdit" << QPoint(430, 79) << QSize(62, 24) << leer << arial
                               << 13 << false << false << system << system;
        QTest::newRow("eband") << "QComboBox" << QPoint(504, 79) << QSize(62, 24)
                               << QStringList{"-",    "160 m", "80 m",  "40 m", "30 m",
                                              "20 m", "17 m",  "15 m",  "12 m", "10 m",
                                              "6 m",  "2 m",   "70 cm", "23 cm"}
                               << arial << 13 << false << false << system << system;
        QTest::newRow("emode") << "QComboBox" << QPoint(576, 79) << QSize(57, 24)
                               << QStringList{"-", "CW", "SSB", "FM", "RTTY"} << arial << 13
                               << false << false << system << system;
        QTest::newRow("btnb1") << "QPushButton" << QPoint(544, 119) << QSize(93, 24)
                               << QStringList{"Speichern"} << arial << 13 << false << false
                               << system << system;
        // Panel2 keeps the window font and paints a silver background of its own.
        QTest::newRow("Panel2") << "QFrame" << QPoint(36, 109) << QSize(401, 41) << QStringList{}
                                << "MS Sans Serif" << 11 << false << false << system << silber;
        // lsuchen is drawn as a blue, underlined caption inside Panel2.
        QTest::newRow("lsuchen") << "QLabel" << QPoint(44, 117) << QSize(87, 16)
                                 << QStringList{"Eintrag suchen"} << arial << 13 << false << true
                                 << QColor(0, 0, 255) << system;
        QTest::newRow("btnweitere") << "QPushButton" << QPoint(28, 512) << QSize(141, 25)
                                    << QStringList{"weitere Programme"} << arial << 13 << false
                                    << false << system << system;
        QTest::newRow("pcaptionoben")
            << "QLabel" << QPoint(49, 16) << QSize(253, 22) << QStringList{"Neueintrag eines QSOs"}
            << arial << 13 << true << false << QColor(255, 255, 0) << navy;
        QTest::newRow("btnaendern")
            << "QPushButton" << QPoint(248, 484) << QSize(93, 18) << QStringList{"Ändern"} << arial
            << 12 << false << false << system << system;
        QTest::newRow("btnloeschen")
            << "QPushButton" << QPoint(344, 484) << QSize(93, 18) << QStringList{"Löschen"} << arial
            << 12 << false << false << system << system;
    }
    void steuerelemente() {
        QFETCH(QString, art);
        QFETCH(QPoint, ort);
        QFETCH(QSize, groesse);
        QFETCH(QStringList, text);
        QFETCH(QString, familie);
        QFETCH(int, hoehe);
        QFETCH(bool, fett);
        QFETCH(bool, unterstrichen);
        QFETCH(QColor, schrift);
        QFETCH(QColor, grund);

        Testfenster f;
        // The data tag doubles as the control's name.
        QWidget* w = steuerelement(f, QTest::currentDataTag());
        QVERIFY(w);
        QVERIFY2(w->inherits(qPrintable(art)), w->metaObject()->className());
        QCOMPARE(w->mapTo(&f, QPoint()), ort);
        // When no size is given, the expected size is the single-line extent of the first text;
        // for lkartora that is its host text in bold 19-pixel type. value(0) gives an empty string
        // if the list is empty.
        const QSize soll = groesse.isValid()
                               ? groesse
                               : QFontMetrics(w->font()).size(Qt::TextSingleLine, text.value(0));
        QCOMPARE(w->size(), soll);
        // The control's rectangle in window coordinates must lie wholly inside the window.
        QVERIFY(f.rect().contains(imfenster(w, f)));
        QCOMPARE(inhalt(w), text);

        if (!familie.isEmpty()) {
            QCOMPARE(w->font().family(), familie);
            QCOMPARE(w->font().pixelSize(), hoehe);
            // QFontInfo reports the font actually matched, so this checks that the requested pixel
            // height is really used and not only asked for.
            QCOMPARE(QFontInfo(w->font()).pixelSize(), hoehe);
            QCOMPARE(w->font().bold(), fett);
            QCOMPARE(w->font().underline(), unterstrichen);
            QVERIFY(!w->font().italic());
            // Texts fit the pixel layout only in Arial or a font of its metrics.
            if (familie == QLatin1String("Arial"))
                QVERIFY2(QStringList({"Arial", "Liberation Sans"})
                             .contains(QFontInfo(w->font()).family()),
                         qPrintable(QFontInfo(w->font()).family()));
        }
        // The role is read from the widget itself because labels, edits and buttons use different
        // text roles.
        const QPalette::ColorRole vorne = w->foregroundRole();
        QCOMPARE(w->palette().color(vorne),
                 schrift.isValid() ? schrift : QApplication::palette(w).color(vorne));
        // Background filling must be on exactly for the rows that name a ground colour. Other
        // controls show whatever lies beneath them.
        QCOMPARE(w->autoFillBackground(), grund.isValid());
        if (grund.isValid()) QCOMPARE(w->palette().color(w->backgroundRole()), grund);

        // Where it lies, nothing covers it.
        QWidget* oben = f.childAt(imfenster(w, f).center());
        QVERIFY(oben);
        QVERIFY2(oben == w || w->isAncestorOf(oben), oben->metaObject()->className());
    }

    // The two link labels show the hand; nothing else does.
    void handzeiger_data() {
        QTest::addColumn<bool>("hand");
        Testfenster f;
        // One row per named part of the window, sorted so the rows come in a stable order. Only
        // lkartora and lsuchen expect the pointing hand.
        QStringList namen = fensterteile(f).keys();
        namen.sort();
        for (const QString& name : namen)
            QTest::newRow(qPrintable(name)) << (name == "lkartora" || name == "lsuchen");
    }
    void handzeiger() {
        QFETCH(bool, hand);
        Testfenster f;
        QWidget* w = steuerelement(f, QTest::currentDataTag());
        QCOMPARE(w->cursor().shape() == Qt::PointingHandCursor, hand);
    }

    // Every item can be read whole in its narrow list.
    void eintraegepassen_data() {
        QTest::addColumn<QString>("liste");
        QTest::newRow("eband") << "eband";
        QTest::newRow("emode") << "emode";
    }
    void eintraegepassen() {
        QFETCH(QString, liste);
        Testfenster f;
        auto* c = qobject_cast<QComboBox*>(steuerelement(f, liste));
        QVERIFY(c);
        QStyleOptionComboBox option;
        // Builds a style option from the combo box so the style can report the width of its text
        // area. This is narrower than the box because the arrow button takes part of it.
        option.initFrom(c);
        option.subControls = QStyle::SC_All;
        const QRect feld = c->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm(c->font());
        // Every item's advance width must fit into the edit field.
        for (int i = 0; i < c->count(); ++i)
            QVERIFY2(fm.horizontalAdvance(c->itemText(i)) <= feld.width(),
                     qPrintable(QString("%1: %2 > %3")
                                    .arg(c->itemText(i))
                                    .arg(fm.horizontalAdvance(c->itemText(i)))
                                    .arg(feld.width())));
    }

    // Later controls lie on top of earlier ones.
    void reihenfolge() {
        Testfenster f;
        // The controls in their intended creation order. lsuchen is missing because its parent is
        // Panel2, not the window.
        const QStringList namen{
            "Image1",        "lkartora",   "ecall",        "eldk",       "estandort",  "grid",
            "pcaptionliste", "edatum",     "ezeit",        "eband",      "emode",      "btnb1",
            "Panel2",        "btnweitere", "pcaptionoben", "btnaendern", "btnloeschen"};
        // The children are listed in creation order, and a later sibling is painted above an
        // earlier one.
        const QObjectList kinder = f.children();
        qsizetype vorher = -1;
        for (const QString& name : namen) {
            // A missing control gives an index of -1, which fails the check even for the first
            // name, since vorher starts at -1.
            const qsizetype stelle = kinder.indexOf(steuerelement(f, name));
            QVERIFY2(stelle > vorher, qPrintable(name));
            vorher = stelle;
        }
        // Being a child of Panel2 keeps lsuchen above the panel even though the panel is created
        // after most of the window's controls.
        QCOMPARE(f.lsuchen->parentWidget(), static_cast<QWidget*>(f.Panel2));
    }

    // What the window paints itself, pixel for pixel.
    void farben_data() {
        QTest::addColumn<QPoint>("stelle");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("Fenster links") << QPoint(5, 300) << QColor(124, 156, 206);
        QTest::newRow("Fenster rechts") << QPoint(680, 100) << QColor(124, 156, 206);
        QTest::newRow("Fenster unten") << QPoint(220, 530) << QColor(124, 156, 206);
        // These points lie inside the caption panels' areas and are checked for the panels' own
        // colours.
        QTest::newRow("pcaptionoben") << QPoint(297, 20) << navy;
        QTest::newRow("pcaptionliste") << QPoint(216, 190) << navy;
        QTest::newRow("Panel2") << QPoint(432, 145) << silber;
        // (130, 118) is the last column of the 87-pixel-wide lsuchen, so the panel's silver must
        // show through the label there.
        QTest::newRow("Panel2 hinter lsuchen") << QPoint(44 + 86, 117 + 1) << silber;
        // No bevel: the panels' colours reach into their corners.
        QTest::newRow("Panel2 oben links") << QPoint(36, 109) << silber;
        // The panel's far corner: 36 + 401 - 1 and 109 + 41 - 1.
        QTest::newRow("Panel2 unten rechts") << QPoint(436, 149) << silber;
        QTest::newRow("pcaptionoben oben links") << QPoint(49, 16) << navy;
        // 49 + 253 - 1 and 16 + 22 - 1.
        QTest::newRow("pcaptionoben unten rechts") << QPoint(301, 37) << navy;
        QTest::newRow("pcaptionliste oben links") << QPoint(36, 187) << navy;
        // 36 + 185 - 1 and 187 + 25 - 1.
        QTest::newRow("pcaptionliste unten rechts") << QPoint(220, 211) << navy;
    }
    void farben() {
        QFETCH(QPoint, stelle);
        QFETCH(QColor, farbe);
        Testfenster f;
        // grab renders the window into a pixmap without showing it, so the pixel colours come from
        // the widgets' own painting.
        QCOMPARE(f.grab().toImage().pixelColor(stelle), farbe);
    }

    void bildistbaselinejpeg() {
        // The picture is read from the compiled-in resources, not from disk.
        QFile datei(QStringLiteral(":/haupt/hintergrund.jpg"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const Bildkopf kopf = jpegkopf(datei.readAll());
        QCOMPARE(kopf.marke, 0xC0);
        QCOMPARE(kopf.bits, 8);
        QCOMPARE(kopf.komponenten, 3);
        // The picture must be exactly as large as Image1, so it is shown unscaled and the controls
        // line up with what it draws.
        QCOMPARE(QSize(kopf.breite, kopf.hoehe), QSize(636, 435));
    }

    // Each control lies on its drawn counterpart: just inside its corners the
    // picture shows the drawn thing, just outside (where that is checked) it
    // does not, so the drawing is neither shifted nor larger.
    void unterlagen_data() {
        QTest::addColumn<QColor>("gezeichnet");
        QTest::addColumn<bool>("nurdarunter");
        // The text fields and the two lists must lie on white fields drawn in the picture.
        const QColor feld{255, 255, 255};
        for (const char* name : {"ecall", "eldk", "estandort", "edatum", "ezeit", "eband", "emode"})
            QTest::newRow(name) << feld << true;
        QTest::newRow("btnb1") << QColor(244, 245, 246) << true;
        QTest::newRow("pcaptionoben") << navy << false;
        QTest::newRow("pcaptionliste") << navy << false;
        QTest::newRow("Panel2") << silber << true;
        // Only the table's header row is drawn in the picture, so the outside of the table is not
        // checked.
        QTest::newRow("grid") << QColor(214, 214, 214) << false;  // the header row
    }
    void unterlagen() {
        QFETCH(QColor, gezeichnet);
        QFETCH(bool, nurdarunter);
        Testfenster f;
        // The check runs against the pixmap itself, not a screenshot, so only the drawing is
        // compared and the controls painted over it do not count.
        const QImage bild = f.Image1->pixmap().toImage();
        const QRect r =
            imfenster(steuerelement(f, QTest::currentDataTag()), f).translated(-f.Image1->pos());
        // The per-channel tolerance allows for JPEG compression noise in the picture.
        constexpr int toleranz = 20;
        const QPoint innen[] = {r.topLeft() + QPoint(3, 3), r.topRight() + QPoint(-3, 3),
                                r.bottomLeft() + QPoint(3, -3), r.bottomRight() + QPoint(-3, -3)};
        const QPoint aussen[] = {r.topLeft() + QPoint(-3, -3), r.topRight() + QPoint(3, -3),
                                 r.bottomLeft() + QPoint(-3, 3), r.bottomRight() + QPoint(3, 3)};
        int geprueft = 0;
        for (const QPoint& p : innen) {
            // Points beyond the picture are skipped. The table's shifted rectangle runs from y =
            // 230 down to y = 472, past the picture's height of 435, so only its two top corners
            // are checked.
            if (!bild.rect().contains(p)) continue;
            ++geprueft;
            QVERIFY2(aehnlich(bild.pixelColor(p), gezeichnet, toleranz),
                     qPrintable(QString("innen %1,%2: %3")
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(bild.pixelColor(p).name())));
        }
        // At least two inner corners must fall inside the picture, or the row would prove nothing.
        QVERIFY(geprueft >= 2);
        // Rows with nurdarunter false stop here, so only their inner corners are checked.
        if (!nurdarunter) return;
        for (const QPoint& p : aussen)
            QVERIFY2(!aehnlich(bild.pixelColor(p), gezeichnet, toleranz),
                     qPrintable(QString("aussen %1,%2: %3")
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(bild.pixelColor(p).name())));
    }

    void gitter() {
        Testfenster f;
        QTableView* g = f.grid;
        QCOMPARE(g->model()->columnCount(), 8);
        // The model holds 999 rows; together with the header they make 1000 lines.
        QCOMPARE(g->model()->rowCount() + 1, 1000);  // the header row is the first of 1000
        // The expected column widths, left to right, summing to 606 pixels.
        const int breiten[] = {46, 74, 46, 219, 84, 47, 45, 45};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(g->columnWidth(i), breiten[i]);
            QCOMPARE(g->horizontalHeader()->sectionResizeMode(i), QHeaderView::Interactive);
        }
        // The minimum section size is checked along with the header height, which is also 16.
        QCOMPARE(g->horizontalHeader()->minimumSectionSize(), 16);
        QCOMPARE(g->horizontalHeader()->height(), 16);
        QCOMPARE(g->rowHeight(0), 16);
        // Both the first and the last row, 998, must be 16 pixels high.
        QCOMPARE(g->rowHeight(998), 16);
        QVERIFY(g->verticalHeader()->isHidden());
        // Rows keep their fixed height even though the vertical header is hidden.
        QCOMPARE(g->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QVERIFY(!g->horizontalHeader()->sectionsMovable());
        QVERIFY(g->showGrid());
        QCOMPARE(g->gridStyle(), Qt::SolidLine);
        QCOMPARE(g->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(g->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Horizontal scrolling is switched off, while vertical scrolling must remain possible for
        // the 999 rows.
        QVERIFY(g->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QCOMPARE(g->frameShape(), QFrame::Box);
        QCOMPARE(g->frameShadow(), QFrame::Plain);
        QCOMPARE(g->lineWidth(), 1);
    }

    // The header row takes 16 pixels and no more; the first row of QSOs
    // follows right beneath it, and the header stays while the rows scroll.
    void kopfzeile() {
        Testfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTableView* g = f.grid;
        // The viewport starts right below the frame and a 16-pixel header, with nothing added
        // between them.
        QCOMPARE(g->viewport()->mapTo(g, QPoint()).y(), g->frameWidth() + 16);
        // Row 1 begins at 16, so row 0 takes exactly 16 pixels in the viewport.
        QCOMPARE(g->rowViewportPosition(1), 16);
        // The header's position is taken before scrolling, for comparison afterwards.
        const QPoint kopf = g->horizontalHeader()->mapTo(g, QPoint());
        // Row 500 is brought to the top, so the header must stay in place while the rows move
        // under it.
        g->scrollTo(g->model()->index(500, 0), QAbstractItemView::PositionAtTop);
        QCOMPARE(g->rowAt(0), 500);
        QVERIFY(g->horizontalHeader()->isVisible());
        QCOMPARE(g->horizontalHeader()->mapTo(g, QPoint()), kopf);
    }
};

// A QApplication is created before the tests run, which the widgets need.
QTEST_MAIN(TestFensterlayout)
#include "tst_fensterlayout.moc"
