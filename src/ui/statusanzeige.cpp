#include "ui/statusanzeige.h"

namespace {

// The strip between "weitere Programme" and the host link.
const QRect streifen{176, 508, 304, 30};
constexpr int innenrand = 4;  // between the panel's edge and its letters

QColor grundfarbe(Statusart art) {
    switch (art) {
        case Statusart::neu:
            return {0, 122, 0};
        case Statusart::wiederholung:
            return {192, 0, 0};
        case Statusart::neutral:
            break;
    }
    return {0, 0, 128};
}

QFont arial12() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    return f;
}

}  // namespace

Statusanzeige::Statusanzeige(QWidget* eltern) : QLabel(eltern) {
    setFont(arial12());
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(innenrand, 0, innenrand, 0);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(streifen);
    hide();
}

bool Statusanzeige::passt(const QString& text) const {
    const QRect platz(0, 0, streifen.width() - 2 * innenrand, streifen.height());
    // Wider than two lines in one: no need to lay it out.
    if (fontMetrics().horizontalAdvance(text) > 2 * platz.width()) return false;
    const QRect noetig = fontMetrics().boundingRect(platz, Qt::TextWordWrap, text);
    return noetig.width() <= platz.width() && noetig.height() <= platz.height();
}

// A text that no cut of its lists brings into the strip, such as one with a
// long call, loses its end: as much of it as fits, searched by halves.
QString Statusanzeige::eingepasst(const QString& text) const {
    if (passt(text)) return text;
    qsizetype passen = 0;
    for (qsizetype bis = text.size() - 1; passen < bis;) {
        const qsizetype mitte = (passen + bis + 1) / 2;
        if (passt(text.left(mitte) + u'…'))
            passen = mitte;
        else
            bis = mitte - 1;
    }
    return text.left(passen) + u'…';
}

void Statusanzeige::zeige(const Kreisstatus& status) {
    const QString text = eingepasst(status.text);
    QPalette p = palette();
    p.setColor(QPalette::Window, grundfarbe(status.art));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setText(text);
    setAccessibleName(text);
    // One line is as high as the button beside it; two take the strip.
    const bool einzeilig =
        fontMetrics().horizontalAdvance(text) <= streifen.width() - 2 * innenrand;
    const int breite =
        einzeilig ? fontMetrics().horizontalAdvance(text) + 2 * innenrand : streifen.width();
    setGeometry(einzeilig ? QRect(streifen.left(), 512, breite, 25)
                          : QRect(streifen.topLeft(), QSize(breite, streifen.height())));
    setVisible(!text.isEmpty());
}
