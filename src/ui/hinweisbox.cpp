/*
 * Each box is queued on the application object, so it opens only once the current event has been
 * handled, with the active window as its parent and its text shown as plain text.
 * zeigeanstehendeboxen drains that queue at once by delivering the posted meta-calls.
 */
#include "ui/hinweisbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>

namespace {

// A second button only where knopf names one.
void zeigebox(QMessageBox::Icon symbol, const QString& text, const QString& knopf = {},
              std::function<void()> aktion = {}) {
    // The queued call captures copies of text, knopf and aktion, because the box runs after the
    // caller has returned.
    QMetaObject::invokeMethod(
        qApp,
        [symbol, text, knopf, aktion = std::move(aktion)] {
            QMessageBox box(symbol, QStringLiteral("Kreiswimpel"), text, QMessageBox::Ok,
                            QApplication::activeWindow());
            box.setTextFormat(Qt::PlainText);
            const QAbstractButton* weiter =
                knopf.isEmpty() ? nullptr : box.addButton(knopf, QMessageBox::AcceptRole);
            box.exec();
            // aktion runs only when the added button ended the box, not OK or closing it.
            if (weiter && box.clickedButton() == weiter) aktion();
        },
        Qt::QueuedConnection);
}

}  // namespace

void zeigehinweisbox(const QString& text) {
    zeigebox(QMessageBox::Information, text);
}

void zeigewarnbox(const QString& text) {
    zeigebox(QMessageBox::Warning, text);
}

void zeigehinweisbox(const QString& text, const QString& knopf, std::function<void()> aktion) {
    zeigebox(QMessageBox::Information, text, knopf, std::move(aktion));
}

void zeigeanstehendeboxen() {
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
}
