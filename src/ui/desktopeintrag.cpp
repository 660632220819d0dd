#include "ui/desktopeintrag.h"

#include <QApplication>
#include <QDirIterator>

QIcon programmsymbol() {
    Q_INIT_RESOURCE(symbol);
    QIcon symbol;
    QDirIterator bilder(QStringLiteral(":/symbol"));
    while (bilder.hasNext()) symbol.addFile(bilder.next());
    return symbol;
}

void meldeandesktop() {
    // X11 window managers match the window class against the desktop id,
    // Wayland compositors the desktop file name.
    QCoreApplication::setApplicationName(QStringLiteral(KW_KENNUNG));
    QGuiApplication::setDesktopFileName(QStringLiteral(KW_KENNUNG));
    QApplication::setWindowIcon(programmsymbol());
}
