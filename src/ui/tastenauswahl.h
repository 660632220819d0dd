#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

// A drop-down list that is worked from the keyboard as a Windows list is:
// typing a character again steps to the next item that begins with it, and
// characters typed in quick succession match a longer beginning. Only
// Alt+Down and F4 open the popup, never the space bar, which is a character
// of "2 m" like any other.
class Tastenauswahl : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;

  protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

  private:
    void suche(const QString& zeichen);

    QString getippt;
    QElapsedTimer seitletztem;
};
