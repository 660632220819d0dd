/*
 * Runs the backup check on its own thread at construction, with today's date taken on the calling
 * thread, and queues any warning to fenster's thread; the destructor blocks until the check ends.
 */
#include "ui/sicherungslauf.h"

#include "ablage/sicherung.h"
#include "check/uhr.h"
#include "ui/hinweisbox.h"

#include <QMetaObject>
#include <QObject>

Sicherungslauf::Sicherungslauf(QObject* fenster, const QString& logdatei, const Logstand& gelesen)
    : lauf_(std::async(std::launch::async, [fenster, logdatei, gelesen, heute = uhr::heute()] {
          const QString hinweis = sicherung::sicherungshinweis(logdatei, gelesen, heute);
          if (!hinweis.isEmpty())
              QMetaObject::invokeMethod(
                  fenster, [hinweis] { zeigewarnbox(hinweis); }, Qt::QueuedConnection);
      })) {}

Sicherungslauf::~Sicherungslauf() {
    lauf_.wait();
}
