#include "app/start.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    // The main window is laid out in pixels and must never be scaled; Qt
    // honours these variables even with its own scaling switched off.
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(name);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return programmlauf();
}
