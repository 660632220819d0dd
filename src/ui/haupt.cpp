#include "ui/haupt.h"

#include "log/listenmodell.h"
#include "sitzung/logsitzung.h"
#include "text/auswahllisten.h"
#include "ui/einstellungen.h"
#include "ui/grossschrift.h"
#include "ui/schmalauswahl.h"
#include "ui/statusanzeige.h"
#include "ui/tastenauswahl.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <iterator>
#include <utility>

// The picture is compiled into a static library; nothing would pull it into
// the program unless someone names it.
static void ladebilder() {
    Q_INIT_RESOURCE(bilder);
}

namespace {

const QColor hintergrund{124, 156, 206};
const QColor navy{0, 0, 128};
const QColor silber{192, 192, 192};
const QColor blau{0, 0, 255};
const QColor gelb{255, 255, 0};
const QColor weiss{255, 255, 255};

const int spaltenbreiten[] = {46, 74, 46, 219, 84, 47, 45, 45};
constexpr int zeilenhoehe = 16;

// The heights of the layout are heights of the letters, which is what the
// pixel size of a QFont means; point sizes would grow with the screen's DPI.
QFont schrift(const QString& familie, int hoehe, bool fett = false, bool unterstrichen = false) {
    QFont f(familie);
    f.setPixelSize(hoehe);
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    return f;
}

QFont arial(int hoehe, bool fett = false, bool unterstrichen = false) {
    return schrift(QStringLiteral("Arial"), hoehe, fett, unterstrichen);
}

void faerbe(QWidget* control, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette p = control->palette();
    p.setColor(rolle, farbe);
    control->setPalette(p);
}

// Every control but Panel2 has a font of its own. The window's colour is for
// its own surface: Qt would hand it down to the controls, whose frames,
// buttons and scroll bars are drawn in it.
template <class Control>
Control* setze(Control* control, const QRect& ort, const QFont& f) {
    control->setGeometry(ort);
    control->setFont(f);
    faerbe(control, QPalette::Window, QApplication::palette(control).color(QPalette::Window));
    return control;
}

QLineEdit* feld(QWidget* eltern, const QRect& ort) {
    return setze(new QLineEdit(eltern), ort, arial(13));
}

// Not editable: the text is always that of the chosen item.
QComboBox* auswahl(QWidget* eltern, const QRect& ort, const QStringList& eintraege) {
    auto* liste = setze(new Tastenauswahl(eltern), ort, arial(13));
    auto* stil = new Schmalauswahl;
    stil->setParent(liste);
    liste->setStyle(stil);
    liste->addItems(eintraege);
    // Nothing is chosen until the first rebuild of the view chooses "-".
    liste->setCurrentIndex(-1);
    return liste;
}

QPushButton* knopf(QWidget* eltern, const QString& text, const QRect& ort, int hoehe) {
    auto* k = setze(new QPushButton(text, eltern), ort, arial(hoehe));
    // Enter presses the focused button, as in a Windows dialog. The window is
    // no dialog and so has no default button: Enter in a field presses none.
    k->setAutoDefault(true);
    return k;
}

QLabel* beschriftung(QWidget* eltern, const QString& text, const QRect& ort, const QFont& f,
                     const QColor& farbe) {
    auto* l = setze(new QLabel(text, eltern), ort, f);
    faerbe(l, QPalette::WindowText, farbe);
    l->setIndent(0);
    return l;
}

// A label that acts as a link: drawn from its top left corner, with the hand.
QLabel* link(QWidget* eltern, const QString& text, const QRect& ort, const QFont& f,
             const QColor& farbe) {
    auto* l = beschriftung(eltern, text, ort, f, farbe);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A coloured area that paints its ground itself, so that the picture beneath
// never shows through.
template <class Control>
Control* flaeche(Control* control, const QColor& farbe) {
    control->setAutoFillBackground(true);
    faerbe(control, QPalette::Window, farbe);
    return control;
}

// The caption panels, whose texts change at run time.
QLabel* tafel(QWidget* eltern, const QString& text, const QRect& ort, const QColor& farbe) {
    auto* t = flaeche(beschriftung(eltern, text, ort, arial(13, true), farbe), navy);
    t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return t;
}

QLabel* bild(QWidget* eltern, const QString& datei, const QPoint& ort) {
    auto* b = new QLabel(eltern);
    b->setPixmap(QPixmap(datei));
    b->setGeometry(QRect(ort, b->pixmap().size()));
    return b;
}

void richtefensterein(QWidget* fenster) {
    fenster->setWindowTitle(QStringLiteral("Kartora  Kreiswimpel"));
    // A fixed frame: a close box and nothing to maximise or minimise.
    fenster->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
    fenster->setFixedSize(692, 545);
    faerbe(fenster, QPalette::Window, hintergrund);
    fenster->setFont(schrift(QStringLiteral("MS Sans Serif"), 11));
}

void richtegridein(QTableView* grid) {
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid, as it leaves every other control.
    grid->setTabKeyNavigation(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setFrameStyle(QFrame::Box | QFrame::Plain);
    grid->setLineWidth(1);
    grid->setCornerButtonEnabled(false);

    // Qt's own smallest section is the font's line height plus margins,
    // more than the 16 pixels of a row.
    QHeaderView* zeilen = grid->verticalHeader();
    zeilen->hide();
    zeilen->setMinimumSectionSize(zeilenhoehe);
    zeilen->setDefaultSectionSize(zeilenhoehe);
    zeilen->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* kopf = grid->horizontalHeader();
    kopf->setMinimumSectionSize(zeilenhoehe);
    kopf->setFixedHeight(zeilenhoehe);
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSectionsClickable(false);
    kopf->setHighlightSections(false);
    kopf->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < int(std::size(spaltenbreiten)); ++i)
        grid->setColumnWidth(i, spaltenbreiten[i]);
}

}  // namespace

TForm1::TForm1(Logsitzung& sitzung, QWidget* parent)
    : QWidget(parent), sitzung_(sitzung), kreisindex_(sitzung.qsos()) {
    liste = new Listenmodell(sitzung_, this);
    baueoberflaeche();
    benenne();
    verbindeereignisse();
    hoereindex();
}

// Each control carries the name of its field, by which it is found from
// outside the window.
void TForm1::benenne() {
    const std::pair<QObject*, const char*> namen[] = {{Image1, "Image1"},
                                                      {lkartora, "lkartora"},
                                                      {ecall, "ecall"},
                                                      {eldk, "eldk"},
                                                      {estandort, "estandort"},
                                                      {grid, "grid"},
                                                      {pcaptionliste, "pcaptionliste"},
                                                      {edatum, "edatum"},
                                                      {ezeit, "ezeit"},
                                                      {eband, "eband"},
                                                      {emode, "emode"},
                                                      {btnb1, "btnb1"},
                                                      {Panel2, "Panel2"},
                                                      {lsuchen, "lsuchen"},
                                                      {btnweitere, "btnweitere"},
                                                      {pcaptionoben, "pcaptionoben"},
                                                      {btnaendern, "btnaendern"},
                                                      {btnloeschen, "btnloeschen"},
                                                      {lkreiswimpel, "lkreiswimpel"},
                                                      {lstatus, "lstatus"},
                                                      {liste, "liste"}};
    for (const auto& [teil, name] : namen) teil->setObjectName(QString::fromLatin1(name));
}

TForm1::~TForm1() = default;

// The controls in their order of creation: later ones lie on top.
void TForm1::baueoberflaeche() {
    ladebilder();
    richtefensterein(this);
    Image1 = bild(this, QStringLiteral(":/haupt/hintergrund.jpg"), {21, 8});
    lkartora = link(this, einstellungen::kartorahost, {488, 512, 0, 0}, arial(19, true), weiss);
    lkartora->adjustSize();  // its size follows its caption
    ecall = feld(this, {47, 79, 83, 24});
    eldk = feld(this, {142, 79, 48, 24});
    estandort = feld(this, {200, 79, 121, 24});
    grid = setze(new QTableView(this), {26, 238, 631, 243}, arial(12));
    grid->setModel(liste);
    richtegridein(grid);
    pcaptionliste = tafel(this, QStringLiteral("( 0 QSO )"), {36, 187, 185, 25}, weiss);
    edatum = feld(this, {334, 79, 85, 24});
    ezeit = feld(this, {430, 79, 62, 24});
    eband = auswahl(this, {504, 79, 62, 24}, baender());
    emode = auswahl(this, {576, 79, 57, 24}, modes());
    btnb1 = knopf(this, QStringLiteral("Speichern"), {544, 119, 93, 24}, 13);
    Panel2 = flaeche(new QFrame(this), silber);  // no caption: the window's own font
    Panel2->setGeometry(36, 109, 401, 41);
    lsuchen = link(Panel2, QStringLiteral("Eintrag suchen"), {8, 8, 87, 16}, arial(13, false, true),
                   blau);
    btnweitere = knopf(this, QStringLiteral("weitere Programme"), {28, 512, 141, 25}, 13);
    pcaptionoben = tafel(this, QStringLiteral("Neueintrag eines QSOs"), {49, 16, 253, 22}, gelb);
    btnaendern = knopf(this, QStringLiteral("Ändern"), {248, 484, 93, 18}, 12);
    btnloeschen = knopf(this, QStringLiteral("Löschen"), {344, 484, 93, 18}, 12);
    lkreiswimpel = new QLabel(this);
    lkreiswimpel->setGeometry(571, 17, 76, 22);
    lkreiswimpel->setCursor(Qt::PointingHandCursor);
    lkreiswimpel->setToolTip(QStringLiteral("Stand zum Kreiswimpel anzeigen (F2)"));
    lstatus = new Statusanzeige(this);

    for (QLineEdit* grossbuchstaben : {ecall, eldk}) grossschrift(grossbuchstaben);
    QWidget* const folge[] = {ecall, eldk,  estandort, edatum,     ezeit,      eband,
                              emode, btnb1, grid,      btnweitere, btnaendern, btnloeschen};
    for (size_t i = 1; i < std::size(folge); ++i) setTabOrder(folge[i - 1], folge[i]);
    zugangsnamen();
}

// The captions of the fields exist only in the picture, so a screen reader
// is told them here. On Linux a list tells its chosen item through its
// name, the one way Qt's bridge has, and its caption goes into the
// description; Windows' bridge reads the chosen item as the list's value
// and takes the name from here, which Linux's leaves aside.
void TForm1::zugangsnamen() {
    const std::pair<QWidget*, const char*> namen[] = {
        {ecall, "Call"},   {eldk, "LDK"},  {estandort, "Standort"},
        {edatum, "Datum"}, {ezeit, "UTC"}, {grid, "Liste der QSOs"}};
    for (const auto& [control, name] : namen) control->setAccessibleName(QString::fromUtf8(name));
    for (QWidget* liste : {static_cast<QWidget*>(eband), static_cast<QWidget*>(emode)}) {
        const QString name = liste == eband ? QStringLiteral("Band") : QStringLiteral("Mode");
        liste->setAccessibleDescription(name);
        liste->setAccessibleName(name);
    }
}

// Centred on the screen each time the program shows the window; not when the
// window system merely gives it back, say after it was minimised elsewhere.
void TForm1::showEvent(QShowEvent* ereignis) {
    if (!ereignis->spontaneous())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen()->availableGeometry()));
    QWidget::showEvent(ereignis);
}
