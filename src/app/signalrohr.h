#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the program the way closing its window
// does. A signal handler may do next to nothing, so it only writes the
// signal's number into a pipe; the event loop reads it there and reports it.
class Signalrohr : public QObject {
    Q_OBJECT
  public:
    explicit Signalrohr(QObject* parent = nullptr);
    ~Signalrohr() override;

  signals:
    void empfangen(int signal);

  private:
    void lies();

    QSocketNotifier* melder_ = nullptr;
};
