#include "ablage/dateinamen.h"
#include "ablage/sperre.h"
#include "app/skalierung.h"
#include "app/start.h"
#include "app/uebersetzung.h"
#include "sitzung/startlesung.h"
#include "ui/boxbreite.h"
#include "ui/desktopeintrag.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    ohneskalierung();
    deutscheformate();
    // Taken before the log is read: a second copy must not even read a log
    // that the first one will rewrite.
    const Sperre sperre(dateinamen::sperre());
    if (sperre.haeltab()) {
        QApplication app(argc, argv);
        boxenmittitelbreite();
        return zweiterlauf(sperre);
    }
    // Begun before the toolkit starts, so that a big log is read meanwhile;
    // after the environment is set, which a thread must not see change.
    Startlesung lesung(std::launch::async);
    QApplication app(argc, argv);
    meldeandesktop();
    // No desktop theme may change the sizes the pixel layout relies on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    deutscheqttexte();
    boxenmittitelbreite();
    sperrhinweis(sperre);
    return programmlauf(lesung);
}
