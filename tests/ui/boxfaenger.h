#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <functional>
#include <utility>

// OK where the box has one; a box without it is closed.
inline void klickeok(QMessageBox& box) {
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->click();
    else
        box.done(0);
}

// "Fehler" for a box with the error symbol, "Hinweis" for any other.
inline QString boxart(const QMessageBox& box) {
    return box.icon() == QMessageBox::Critical ? QStringLiteral("Fehler")
                                               : QStringLiteral("Hinweis");
}

// Watches every message box of the application while it lives: a box is
// handed to `melde` as it is shown, then to `antworte` from inside its own
// event loop, as a user would answer it. Without an answer the box stays
// open, as it would on a screen that nobody watches.
class Boxfaenger : public QObject {
  public:
    using Umgang = std::function<void(QMessageBox&)>;

    explicit Boxfaenger(Umgang melde, Umgang antworte = klickeok)
        : melde_(std::move(melde)), antworte_(std::move(antworte)) {
        qApp->installEventFilter(this);
    }
    ~Boxfaenger() override { qApp->removeEventFilter(this); }
    Boxfaenger(const Boxfaenger&) = delete;
    Boxfaenger& operator=(const Boxfaenger&) = delete;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* box = qobject_cast<QMessageBox*>(objekt);
        if (!box || ereignis->type() != QEvent::Show) return false;
        melde_(*box);
        if (antworte_)
            QMetaObject::invokeMethod(
                box, [box, antworte = antworte_] { antworte(*box); }, Qt::QueuedConnection);
        return false;
    }

  private:
    Umgang melde_;
    Umgang antworte_;
};
