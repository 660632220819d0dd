#include "ui/desktopeintrag.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QDirIterator>

namespace {

// Qt's accessible application is named after the application, which here
// carries the desktop id for the window class; a screen reader says the
// program's name. The display name would do too, but it goes into the title
// of every window whose own title does not end with it.
class Programmzugang : public QAccessibleApplication {
  public:
    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name) return QStringLiteral("Kreiswimpel");
        return QAccessibleApplication::text(art);
    }
};

QAccessibleInterface* zugangsfabrik(const QString&, QObject* objekt) {
    return objekt == qApp ? new Programmzugang : nullptr;
}

}  // namespace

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
    QAccessible::installFactory(zugangsfabrik);
}
