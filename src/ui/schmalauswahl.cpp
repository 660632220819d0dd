/*
 * Overrides only the combo box's arrow and edit-field rectangles; every other sub-control keeps
 * the base style's geometry.
 */
#include "ui/schmalauswahl.h"

#include <QStyleOptionComplex>

QRect Schmalauswahl::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl teil, const QWidget* widget) const {
    if (control != CC_ComboBox || (teil != SC_ComboBoxArrow && teil != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(control, option, teil, widget);
    constexpr int pfeil = 14;
    const QRect r = option->rect;
    // With a 57-pixel box, the arrow takes 14 pixels at the right and the text the remaining 39
    // from x 3; visualRect mirrors both for right-to-left.
    const QRect ergebnis =
        teil == SC_ComboBoxArrow
            ? QRect(r.right() - pfeil, r.top() + 1, pfeil, r.height() - 2)
            : QRect(r.left() + 3, r.top() + 2, r.width() - pfeil - 4, r.height() - 4);
    return visualRect(option->direction, r, ergebnis);
}
