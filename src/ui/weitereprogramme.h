#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The window that advertises the maker's other programs: a picture with one
// band per program, a button per program that opens its home page, and one
// that opens an e-mail to the maker. It lives only while it is shown.
//
// It is laid out for 96 dpi and, unlike the main window, scaled to the
// screen's DPI when it is built. Qt's own scaling is switched off for the
// whole program, so the scaling is done here, by hand.
class Tweitereprogramme : public QDialog {
    Q_OBJECT
  public:
    explicit Tweitereprogramme(QWidget* owner = nullptr);

    // The controls, in their order of creation (later ones lie on top).
    QLabel* Image1;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QLabel* Label1;
    QPushButton* SpeedButton4;

    void BitBtn1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

  protected:
    // The window closes through its title bar only; Escape does not close it.
    void keyPressEvent(QKeyEvent* ereignis) override;

  private:
    double faktor;

    QRect skaliert(const QRect& platz) const;
    QPushButton* knopf(const QString& caption, const QRect& platz,
                       void (Tweitereprogramme::*handler)());
    void baueoberflaeche();
    void zentriere(const QWidget* owner);
};
