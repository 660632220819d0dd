#include "app/programmende.h"

#include "files/dateinamen.h"
#include "files/dateistand.h"
#include "files/dateistreuwert.h"
#include "files/laufende.h"
#include "files/rettung.h"
#include "ui/endmeldungen.h"
#include "ui/haupt.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

Programmende* aktiv = nullptr;

void melde(const std::vector<Endmeldung>& meldungen) {
    for (const Endmeldung& meldung : meldungen) {
        const auto* fehler = std::get_if<EAFehler>(&meldung);
        const QString text = fehler ? fehler->text() : std::get<QString>(meldung);
        std::fprintf(stderr, "Kreiswimpel: %s\n", text.toLocal8Bit().constData());
    }
    std::fflush(stderr);
}

bool hatfehler(const std::vector<Endmeldung>& meldungen) {
    for (const Endmeldung& meldung : meldungen)
        if (std::holds_alternative<EAFehler>(meldung)) return true;
    return false;
}

}  // namespace

Programmende::Programmende(TForm1& form) : form_(form) {
    aktiv = this;
    form_.installEventFilter(this);
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Programmende::beenden);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Programmende::sitzungssicherung);
    connect(&rohr_, &Signalrohr::empfangen, this, [this] {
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
    if (objekt == &form_ && ereignis->type() == QEvent::Close && !vonaussen_)
        fenstergeschlossen_ = true;
    return QObject::eventFilter(objekt, ereignis);
}

void Programmende::beenden() {
    if (erledigt_) return;
    if (!fenstergeschlossen_) return ohneanzeige();
    erledigt_ = true;
    zeigeendmeldungen(unterwegs_);
    form_.FormDestroy();
}

// Interaction is never asked for, so the manager need not wait for a user
// who may be gone. What the rewrite set aside is told now and again when
// the user closes the window.
void Programmende::sitzungssicherung(QSessionManager&) {
    if (erledigt_) return;
    std::vector<Endmeldung> meldungen = schreibelog();
    melde(meldungen);
    for (Endmeldung& meldung : meldungen) unterwegs_.push_back(std::move(meldung));
}

// After a rewrite without error the file holds this run's log in our own
// form, so that a later end does not set it aside once more, and the
// journal goes on from that file: a crash later must not find a journal
// whose head names the file as it was at start.
std::vector<Endmeldung> Programmende::schreibelog() {
    const QString datei = dateinamen::logdatei();
    std::vector<Endmeldung> meldungen =
        schliesselog(form_.qsos, form_.logstand, datei, rettungsordner());
    if (hatfehler(meldungen)) return meldungen;
    form_.logstand.stand = Dateistand::von(datei);
    form_.logstand.vollstaendig = true;
    form_.logstand.eigeneform = true;
    if (!form_.journal) return meldungen;
    try {
        form_.logstand.streuwert = dateistreuwert(datei);
    } catch (const EAFehler& fehler) {
        meldungen.emplace_back(fehler);
        return meldungen;
    }
    if (const auto meldung = form_.journal->beginneneu(form_.logstand))
        meldungen.emplace_back(meldung->text);
    return meldungen;
}

void Programmende::beiexit() {
    if (aktiv && !aktiv->erledigt_) aktiv->ohneanzeige();
}

// Nobody may be left to click a box away: what the user must know goes to
// the error output.
void Programmende::ohneanzeige() {
    if (erledigt_) return;
    erledigt_ = true;
    melde(beendelauf(form_.qsos, form_.logstand, form_.journal).meldungen);
}
