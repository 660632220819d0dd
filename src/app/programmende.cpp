#include "app/programmende.h"

#include "sitzung/logsitzung.h"
#include "ui/haupt.h"
#include "ui/meldungsbox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

Programmende* aktiv = nullptr;

void melde(const std::vector<Meldung>& meldungen) {
    for (const Meldung& meldung : meldungen)
        std::fprintf(stderr, "Kreiswimpel: %s\n", meldung.text.toLocal8Bit().constData());
    std::fflush(stderr);
}

}  // namespace

Programmende::Programmende(TForm1& form, Logsitzung& sitzung) : form_(form), sitzung_(sitzung) {
    aktiv = this;
    form_.installEventFilter(this);
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Programmende::beenden);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Programmende::sitzungssicherung);
    connect(&rohr_, &Signalrohr::empfangen, this, [this] {
        // An end under way goes on as it began: the log is written once.
        if (erledigt_) return;
        // Off the screen first: nobody waits for the rewrite to watch it.
        form_.hide();
        ohneanzeige();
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

// The user who closes the window closes it before the application quits. A
// quit that comes first was asked for from outside, by the session manager
// at the end of the session, and Qt closes the window on its way out.
bool Programmende::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == qApp && ereignis->type() == QEvent::Quit && !fenstergeschlossen_)
        vonaussen_ = true;
    if (objekt == &form_ && ereignis->type() == QEvent::Close) {
        // Closed once more while the end runs, from a box of the end: the
        // window stays hidden and the end goes on as it began.
        if (erledigt_) {
            ereignis->ignore();
            return true;
        }
        if (!vonaussen_) fenstergeschlossen_ = true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Programmende::beenden() {
    if (erledigt_) return;
    if (!fenstergeschlossen_) return ohneanzeige();
    erledigt_ = true;
    zeigemeldungen(unterwegs_);
    form_.FormDestroy();
}

// Interaction is never asked for, so the manager need not wait for a user
// who may be gone. What the rewrite set aside is told now and again when
// the user closes the window.
void Programmende::sitzungssicherung(QSessionManager&) {
    if (erledigt_) return;
    std::vector<Meldung> meldungen = sitzung_.sichere();
    melde(meldungen);
    for (Meldung& meldung : meldungen) unterwegs_.push_back(std::move(meldung));
}

void Programmende::beiexit() {
    if (aktiv && !aktiv->erledigt_) aktiv->ohneanzeige();
}

// Nobody may be left to click a box away: what the user must know goes to
// the error output.
void Programmende::ohneanzeige() {
    if (erledigt_) return;
    erledigt_ = true;
    melde(sitzung_.beende().meldungen);
}
