#include "app/programmende.h"

#include "files/laufende.h"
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
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { beenden(); });
    // The session manager may end the process once this returns; the log is
    // written by then. Quitting afterwards ends this run as closing would.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        beenden(false);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    connect(&rohr_, &Signalrohr::empfangen, this, [this] {
        beenden(false);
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

void Programmende::beenden(bool fragen) {
    if (erledigt_) return;
    erledigt_ = true;
    form_.FormDestroy(fragen);
}

void Programmende::beiexit() {
    if (aktiv && !aktiv->erledigt_) aktiv->ohneanzeige();
}

// No display is left to show a box on: what the user must know goes to the
// error output, the one channel that is still there.
void Programmende::ohneanzeige() {
    erledigt_ = true;
    for (const Endmeldung& meldung :
         beendelauf(form_.qsos, form_.logstand, form_.journal).meldungen) {
        const auto* fehler = std::get_if<EAFehler>(&meldung);
        const QString text = fehler ? fehler->text() : std::get<QString>(meldung);
        std::fprintf(stderr, "Kreiswimpel: %s\n", text.toLocal8Bit().constData());
    }
}
