#include "app/programmende.h"

#include "files/dateinamen.h"
#include "files/logende.h"
#include "files/rettung.h"
#include "ui/haupt.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

Programmende* aktiv = nullptr;

}  // namespace

Programmende::Programmende(TForm1& form) : form_(form) {
    aktiv = this;
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Programmende::beenden);
    // The session manager may end the process once this returns; the log is
    // written by then. Quitting afterwards ends this run as closing would.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        beenden();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    connect(&rohr_, &Signalrohr::empfangen, this, [this] {
        beenden();
        QCoreApplication::quit();
    });
}

Programmende::~Programmende() {
    if (aktiv == this) aktiv = nullptr;
}

void Programmende::wacheueberexit() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { std::atexit(&Programmende::beiexit); });
}

void Programmende::beenden() {
    if (erledigt_) return;
    erledigt_ = true;
    form_.FormDestroy();
}

void Programmende::beiexit() {
    if (aktiv && !aktiv->erledigt_) aktiv->ohneanzeige();
}

// No display is left to show a box on: what the user must know goes to the
// error output, the one channel that is still there.
void Programmende::ohneanzeige() {
    erledigt_ = true;
    for (const Endmeldung& meldung :
         schliesselog(form_.qsos, form_.logstand, dateinamen::logdatei(), rettungsordner())) {
        const auto* fehler = std::get_if<EAFehler>(&meldung);
        const QString text = fehler ? fehler->text() : std::get<QString>(meldung);
        std::fprintf(stderr, "Kreiswimpel: %s\n", text.toLocal8Bit().constData());
    }
}
