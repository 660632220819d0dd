#include "sitzung/startlesung.h"

#include "ablage/dateinamen.h"
#include "log/fehler.h"
#include "sitzung/ldkliste.h"

#include <QFileInfo>

Startlesung::Startlesung(std::launch art)
    : ldkliste_(std::async(art,
                           [] {
                               const QString datei = dateinamen::ldkliste();
                               return QFileInfo::exists(datei) ? ladeldkliste(datei) : Kreisliste();
                           })),
      log_(std::async(art, [this] {
          const QString datei = dateinamen::logdatei();
          return QFileInfo::exists(datei) ? ladeqsos(qsos_, datei) : Logstand::keinedatei();
      })) {}

Kreisliste Startlesung::ldkliste() {
    return ldkliste_.get();
}

Logstand Startlesung::log(QsoListe& qsos) {
    if (qsos.count() != 0) throw Bereichsfehler();
    log_.wait();
    qsos = std::move(qsos_);
    return log_.get();
}
