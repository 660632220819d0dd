/*
 * Builds the error box's text and queues the modal box to open from the event loop.
 */
#include "ui/fehleranzeige.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

void zeigefehlerbox(const Fehler& fehler) {
    QString text = fehler.text();
    if (!text.endsWith(u'.')) text += u'.';
    // The lambda copies the text, since the error may be gone when it runs.
    QMetaObject::invokeMethod(
        qApp,
        [text] {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Kreiswimpel"), text,
                            QMessageBox::Ok, QApplication::activeWindow());
            box.setTextFormat(Qt::PlainText);
            box.exec();
        },
        Qt::QueuedConnection);
}
