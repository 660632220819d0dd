/*
 * Starts both reads when constructed, either queued on the background thread or deferred until
 * taken. Each result is handed out through its future.
 */
#include "sitzung/startlesung.h"

#include "ablage/dateinamen.h"
#include "log/fehler.h"
#include "sitzung/ldkliste.h"
#include "sitzung/nebenfaden.h"

#include <QFileInfo>
#include <chrono>

namespace {

template <class F>
std::future<std::invoke_result_t<F>> lies(std::launch art, F&& f) {
    if (art == std::launch::deferred) return std::async(std::launch::deferred, std::forward<F>(f));
    return nebenfaden::dazu(std::forward<F>(f));
}

template <class T>
void warte(const std::future<T>& f) {
    // A deferred read that was never taken is not started just to be waited for: wait_for with
    // zero time reports deferred without running it.
    if (f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) f.wait();
}

}  // namespace

Startlesung::Startlesung(std::launch art)
    : ldkliste_(lies(art,
                     [] {
                         const QString datei = dateinamen::ldkliste();
                         return QFileInfo::exists(datei) ? ladeldkliste(datei) : Kreisliste();
                     })),
      log_(lies(art, [this] {
          const QString datei = dateinamen::logdatei();
          return QFileInfo::exists(datei) ? ladeqsos(qsos_, datei) : Logstand::keinedatei();
      })) {}

Startlesung::~Startlesung() {
    warte(ldkliste_);
    warte(log_);
}

Kreisliste Startlesung::ldkliste() {
    return ldkliste_.get();
}

Logstand Startlesung::log(QsoListe& qsos) {
    if (qsos.count() != 0) throw Bereichsfehler();
    log_.wait();
    // qsos_ is moved before get, so the QSOs read before an error are handed over even when get
    // raises that error.
    qsos = std::move(qsos_);
    return log_.get();
}
