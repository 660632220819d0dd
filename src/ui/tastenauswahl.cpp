#include "ui/tastenauswahl.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace {

bool einzeichenfolge(const QString& text) {
    return !text.isEmpty() && text.count(text.front()) == text.size();
}

bool zeichentaste(const QKeyEvent* ereignis) {
    const Qt::KeyboardModifiers mod = ereignis->modifiers() & ~Qt::KeypadModifier;
    if (mod != Qt::NoModifier && mod != Qt::ShiftModifier) return false;
    const QString text = ereignis->text();
    return text.size() == 1 && text.front().isPrint();
}

// The item that typing leads to from the item aktuell (-1 for none); -1 when
// no item begins with it. A run of one character steps to the next item
// after the current one that begins with it, wrapping round; a longer
// beginning stays on the current item while it still fits.
int tastentreffer(const QStringList& eintraege, int aktuell, const QString& getippt) {
    const int n = static_cast<int>(eintraege.size());
    if (n == 0 || getippt.isEmpty()) return -1;
    const bool schritt = einzeichenfolge(getippt);
    const QString anfang = schritt ? getippt.left(1) : getippt;
    const int start = schritt ? aktuell + 1 : std::max(aktuell, 0);
    for (int i = 0; i < n; ++i) {
        const int k = (start + i) % n;
        if (eintraege.at(k).startsWith(anfang, Qt::CaseInsensitive)) return k;
    }
    return -1;
}

}  // namespace

void Tastenauswahl::keyPressEvent(QKeyEvent* ereignis) {
    if (zeichentaste(ereignis)) {
        suche(ereignis->text());
        ereignis->accept();
        return;
    }
    // Qt opens the popup by this key as it does by the space bar.
    if (ereignis->key() == Qt::Key_Select) {
        ereignis->accept();
        return;
    }
    QComboBox::keyPressEvent(ereignis);
}

// What was typed before the list was left is done with: the next QSO's
// band, typed quickly after the last one's, begins a run of its own.
void Tastenauswahl::focusOutEvent(QFocusEvent* ereignis) {
    seitletztem.invalidate();
    QComboBox::focusOutEvent(ereignis);
}

// What was typed within the key-repeat interval of the desktop counts as one
// beginning; after a pause a new one starts.
void Tastenauswahl::suche(const QString& zeichen) {
    const bool weiter =
        seitletztem.isValid() && seitletztem.elapsed() <= QApplication::keyboardInputInterval();
    getippt = weiter ? getippt + zeichen : zeichen;
    seitletztem.start();
    QStringList eintraege;
    for (int i = 0; i < count(); ++i) eintraege << itemText(i);
    const int treffer = tastentreffer(eintraege, currentIndex(), getippt);
    if (treffer >= 0) setCurrentIndex(treffer);
}
