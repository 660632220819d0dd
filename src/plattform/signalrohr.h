#pragma once

#include <QObject>

class QSocketNotifier;

// The ends that come from outside the window end the program the way closing
// the window does. On POSIX systems: SIGTERM, SIGINT and SIGHUP; a signal
// handler may do next to nothing, so it only writes the signal's number into
// a pipe, and the event loop reads it there and reports it. On Windows: the
// console's Ctrl+C, Ctrl+Break and close; the end of the session reaches the
// program through Qt's session manager instead.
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
