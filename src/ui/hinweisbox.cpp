#include "ui/hinweisbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>

namespace {

void zeigebox(QMessageBox::Icon symbol, const QString& text) {
    QMetaObject::invokeMethod(
        qApp,
        [symbol, text] {
            QMessageBox box(symbol, QStringLiteral("Kreiswimpel"), text, QMessageBox::Ok,
                            QApplication::activeWindow());
            box.setTextFormat(Qt::PlainText);
            box.exec();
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
    QMetaObject::invokeMethod(
        qApp,
        [text, knopf, aktion = std::move(aktion)] {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Kreiswimpel"), text,
                            QMessageBox::Ok, QApplication::activeWindow());
            box.setTextFormat(Qt::PlainText);
            QAbstractButton* weiter = box.addButton(knopf, QMessageBox::AcceptRole);
            box.exec();
            if (box.clickedButton() == weiter) aktion();
        },
        Qt::QueuedConnection);
}

void zeigeanstehendeboxen() {
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
}
