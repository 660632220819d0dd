#include "app/skalierung.h"
#include "app/start.h"
#include "app/uebersetzung.h"
#include "files/startlesung.h"
#include "ui/desktopeintrag.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    ohneskalierung();
    // Begun before the toolkit starts, so that a big log is read meanwhile;
    // after the environment is set, which a thread must not see change.
    Startlesung lesung(std::launch::async);
    QApplication app(argc, argv);
    meldeandesktop();
    // No desktop theme may change the sizes the pixel layout relies on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    deutscheqttexte();
    return programmlauf(lesung);
}
