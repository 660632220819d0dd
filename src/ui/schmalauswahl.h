#pragma once

#include <QProxyStyle>

// The drop-down lists of the window are as narrow as their longest item
// ("RTTY" in 57 pixels). Fusion reserves so much room for the arrow that the
// item would be cut; this style gives the arrow what it needs and the rest to
// the text.
class Schmalauswahl : public QProxyStyle {
    Q_OBJECT
  public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl teil,
                         const QWidget* widget = nullptr) const override;
};
