// The program itself, as its own main starts it, with a driver that clicks
// through it on an X display (QT_QPA_PLATFORM=xcb, DISPLAY set).
//
//   kwfenster start    the first click, then the close
//   kwfenster alles    also save twice, change, delete, search

#include "ablage/dateinamen.h"
#include "ablage/sperre.h"
#include "app/skalierung.h"
#include "app/start.h"
#include "app/uebersetzung.h"
#include "fenster_treiber.h"
#include "sitzung/startlesung.h"
#include "ui/desktopeintrag.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc != 2 || (std::strcmp(argv[1], "start") != 0 && std::strcmp(argv[1], "alles") != 0)) {
        std::fprintf(stderr, "Aufruf: kwfenster start|alles\n");
        return 2;
    }
    const bool alles = std::strcmp(argv[1], "alles") == 0;
    ohneskalierung();
    const Sperre sperre(dateinamen::sperre());
    if (sperre.besetzt()) return 1;
    // The districts that the driver's saves name, none of them in the log,
    // so that the check walks the whole log and lets each save through.
    if (alles && !QFile::exists(dateinamen::ldkliste())) {
        QFile liste(dateinamen::ldkliste());
        if (!liste.open(QIODevice::WriteOnly)) return 1;
        for (int i = 0; i < 10; ++i)
            liste.write(QByteArray("ZZ") + QByteArray::number(i) + ";Neu\r\n");
    }
    Startlesung lesung(std::launch::async);
    int qtargc = 1;
    QApplication app(qtargc, argv);
    meldeandesktop();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    deutscheqttexte();
    Fenstertreiber treiber(alles);
    app.installEventFilter(&treiber);
    return programmlauf(lesung);
}
