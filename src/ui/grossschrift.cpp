#include "ui/grossschrift.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QValidator>

namespace {

QString gross(QString text) {
    for (QChar& zeichen : text)
        if (!zeichen.isSurrogate()) zeichen = zeichen.toUpper();
    return text;
}

// A field forgets its undo history whenever a validator changes its text,
// so what the user types or pastes is made capital before the field sees it
// (below). The validator is left for the texts the program sets, such as a
// QSO of another program's file in the change view, where setting the text
// starts the history afresh anyway, and for text dropped or pasted with the
// middle button, which comes in capitals all the same.
class Grossgesetzt : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        text = gross(text);
        return Acceptable;
    }
};

// Qt's own paste is an undo step of its own: a move of the cursor ends the
// step before, as removing a selection does.
void trenne(QLineEdit* feld) {
    if (feld->hasSelectedText()) return;
    const int hier = feld->cursorPosition();
    const int neben = hier > 0 ? hier - 1 : hier + 1;
    if (neben > feld->text().size()) return;
    feld->setCursorPosition(neben);
    feld->setCursorPosition(hier);
}

void fuegeein(QLineEdit* feld) {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() && !feld->hasSelectedText()) return;
    trenne(feld);
    feld->insert(gross(text));
    trenne(feld);
}

// A key with a small letter comes again with its capital, the same key else.
bool taste(QLineEdit* feld, QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        fuegeein(feld);
    } else {
        const QString text = gross(e->text());
        if (text == e->text()) return false;
        QKeyEvent neu(e->type(), e->key(), e->modifiers(), e->nativeScanCode(),
                      e->nativeVirtualKey(), e->nativeModifiers(), text, e->isAutoRepeat(),
                      e->count());
        QCoreApplication::sendEvent(feld, &neu);
    }
    e->accept();
    return true;
}

// What an input method hands over at the end of a composition.
bool eingabemethode(QLineEdit* feld, QInputMethodEvent* e) {
    const QString text = gross(e->commitString());
    if (text == e->commitString()) return false;
    QInputMethodEvent neu(e->preeditString(), e->attributes());
    neu.setCommitString(text, e->replacementStart(), e->replacementLength());
    QCoreApplication::sendEvent(feld, &neu);
    e->accept();
    return true;
}

// The field's own menu, whose "Einfügen" pastes in capitals.
bool kontextmenue(QLineEdit* feld, const QContextMenuEvent* e) {
    QMenu* menue = feld->createStandardContextMenu();
    // Qt 6.4 ties its entry to the slot by name.
    for (QAction* eintrag : menue->actions())
        if (QObject::disconnect(eintrag, SIGNAL(triggered()), feld, SLOT(paste())) ||
            QObject::disconnect(eintrag, &QAction::triggered, feld, &QLineEdit::paste))
            QObject::connect(eintrag, &QAction::triggered, feld, [feld] { fuegeein(feld); });
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(e->globalPos());
    return true;
}

class Grosseingabe : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* e) override {
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        if (!feld || feld->isReadOnly()) return false;
        switch (e->type()) {
            case QEvent::KeyPress:
                return taste(feld, static_cast<QKeyEvent*>(e));
            case QEvent::InputMethod:
                return eingabemethode(feld, static_cast<QInputMethodEvent*>(e));
            case QEvent::ContextMenu:
                return kontextmenue(feld, static_cast<QContextMenuEvent*>(e));
            default:
                return false;
        }
    }
};

}  // namespace

void grossschrift(QLineEdit* feld) {
    feld->setValidator(new Grossgesetzt(feld));
    feld->installEventFilter(new Grosseingabe(feld));
}
