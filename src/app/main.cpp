#include "app/skalierung.h"
#include "app/start.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    ohneskalierung();
    QApplication app(argc, argv);
    // No desktop theme may change the sizes the pixel layout relies on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return programmlauf();
}
