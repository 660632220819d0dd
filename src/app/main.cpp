#include "app/skalierung.h"
#include "ui/haupt.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    ohneskalierung();
    QApplication app(argc, argv);
    // No desktop theme may change the sizes the pixel layout relies on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TForm1 form;
    form.FormCreate();
    form.show();
    const int ergebnis = app.exec();
    form.FormDestroy();
    return ergebnis;
}
