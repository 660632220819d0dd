#include "ui/hinweisbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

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

void zeigeanstehendeboxen() {
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
}
