#include "ui/weitereprogramme.h"

#include "ui/einstellungen.h"
#include "ui/fehleranzeige.h"
#include "ui/oeffneadresse.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace {

// The layout at 96 dpi, left, top, width, height within the client area. The
// picture starts 8 rows above the client area and reaches 20 columns beyond
// it, so each product's button sits at the lower right of its drawn band.
constexpr int breite = 700;
constexpr int hoehe = 545;
constexpr QRect bildplatz{0, -8, 720, 540};
constexpr QRect knopf1platz{588, 164, 105, 20};
constexpr QRect knopf2platz{588, 335, 105, 20};
constexpr QRect knopf3platz{588, 504, 105, 20};
constexpr QRect firmaplatz{144, 532, 443, 13};
constexpr QRect mailplatz{22, 530, 111, 17};
constexpr int schrifthoehe = 11;
constexpr double grund_dpi = 96.0;

const QColor hintergrund{159, 168, 207};

QScreen* bildschirmvon(const QWidget* owner) {
    QScreen* bildschirm = owner ? owner->screen() : nullptr;
    return bildschirm ? bildschirm : QGuiApplication::primaryScreen();
}

}  // namespace

Tweitereprogramme::Tweitereprogramme(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      faktor(bildschirmvon(owner)->logicalDotsPerInch() / grund_dpi) {
    Q_INIT_RESOURCE(weitereprogramme);
    setWindowTitle(QStringLiteral("weitere AFU-Programme von ") + einstellungen::hersteller);
    setFixedSize(skaliert(QRect(0, 0, breite, hoehe)).size());
    QPalette farben = palette();
    farben.setColor(QPalette::Window, hintergrund);
    setPalette(farben);
    setAutoFillBackground(true);
    // "MS Sans Serif" is a Windows font; elsewhere the Arial-metric face keeps
    // the captions inside their buttons.
    QFont schrift;
    schrift.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                         QStringLiteral("Liberation Sans")});
    schrift.setPixelSize(qRound(schrifthoehe * faktor));
    setFont(schrift);
    baueoberflaeche();
    zentriere(owner);
}

void Tweitereprogramme::baueoberflaeche() {
    Image1 = new QLabel(this);
    Image1->setGeometry(skaliert(bildplatz));
    QPixmap bild(QStringLiteral(":/weitereprogramme/weitereprogramme.png"));
    // The picture is drawn at its own size at 96 dpi. At any other DPI it
    // grows with the window, or the buttons would leave their bands.
    if (Image1->size() != bild.size())
        bild = bild.scaled(Image1->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Image1->setPixmap(bild);
    SpeedButton1 =
        knopf(einstellungen::produkt1.host, knopf1platz, &Tweitereprogramme::BitBtn1Click);
    SpeedButton2 =
        knopf(einstellungen::produkt2.host, knopf2platz, &Tweitereprogramme::SpeedButton2Click);
    SpeedButton3 =
        knopf(einstellungen::produkt3.host, knopf3platz, &Tweitereprogramme::SpeedButton3Click);
    Label1 = new QLabel(einstellungen::firmenzeile(), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(skaliert(firmaplatz));
    SpeedButton4 =
        knopf(einstellungen::herstellermail, mailplatz, &Tweitereprogramme::SpeedButton4Click);
}

// A speed button: it takes no focus, so neither Enter nor the space bar ever
// presses it, and no button of the window is a default button.
QPushButton* Tweitereprogramme::knopf(const QString& caption, const QRect& platz,
                                      void (Tweitereprogramme::*handler)()) {
    auto* k = new QPushButton(caption, this);
    k->setFocusPolicy(Qt::NoFocus);
    k->setAutoDefault(false);
    k->setGeometry(skaliert(platz));
    connect(k, &QPushButton::clicked, this,
            [this, handler] { geschuetzt([this, handler] { (this->*handler)(); }); });
    return k;
}

// Edges are scaled, not sizes, so that controls that meet at 96 dpi still
// meet at every other DPI.
QRect Tweitereprogramme::skaliert(const QRect& platz) const {
    const int links = qRound(platz.left() * faktor);
    const int oben = qRound(platz.top() * faktor);
    const int rechts = qRound((platz.left() + platz.width()) * faktor);
    const int unten = qRound((platz.top() + platz.height()) * faktor);
    return QRect(links, oben, rechts - links, unten - oben);
}

// Centred on the desktop, not over the main window. The window manager's
// frame is known only once the window is on screen; the owner's frame is the
// best guess before that.
void Tweitereprogramme::zentriere(const QWidget* owner) {
    const QWidget* hauptfenster = owner ? owner->window() : nullptr;
    const QSize rahmen =
        hauptfenster ? hauptfenster->frameGeometry().size() - hauptfenster->size() : QSize(0, 0);
    const QSize aussen = size() + rahmen;
    const QRect desktop = bildschirmvon(owner)->availableGeometry();
    move(desktop.x() + (desktop.width() - aussen.width()) / 2,
         desktop.y() + (desktop.height() - aussen.height()) / 2);
}

// No key closes the window or presses a button, as in the main window.
void Tweitereprogramme::keyPressEvent(QKeyEvent* ereignis) {
    QWidget::keyPressEvent(ereignis);
}

void Tweitereprogramme::BitBtn1Click() {
    oeffneadresse(einstellungen::produktadresse(einstellungen::produkt1));
}

void Tweitereprogramme::SpeedButton2Click() {
    oeffneadresse(einstellungen::produktadresse(einstellungen::produkt2));
}

void Tweitereprogramme::SpeedButton3Click() {
    oeffneadresse(einstellungen::produktadresse(einstellungen::produkt3));
}

void Tweitereprogramme::SpeedButton4Click() {
    oeffneadresse(einstellungen::mailadresse());
}
