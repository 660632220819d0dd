#include "ui/hinweisbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

void zeigehinweisbox(const QString& text) {
    QMetaObject::invokeMethod(
        qApp,
        [text] {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Kreiswimpel"), text,
                            QMessageBox::Ok, QApplication::activeWindow());
            box.setTextFormat(Qt::PlainText);
            box.exec();
        },
        Qt::QueuedConnection);
}

void zeigeanstehendeboxen() {
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
}
