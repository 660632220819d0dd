#pragma once

// What the tests of the log file and of the program's end share: the bytes
// the writer gives for a list, file contents in and out, and a folder that
// cannot be written.

#include "files/adifdatei.h"
#include "files/dateiinhalt.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline QByteArray geschrieben(const QsoListe& qsos) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    schreibeqsos(qsos, puffer, "LDK.ADI");
    return puffer.data();
}

// A fresh folder as the working directory while it lives.
class Arbeitsordner {
  public:
    Arbeitsordner() : vorher_(QDir::currentPath()) {
        gut_ = ordner_.isValid() && QDir::setCurrent(ordner_.path());
    }
    ~Arbeitsordner() { QDir::setCurrent(vorher_); }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
    bool gut() const { return gut_; }

  private:
    QString vorher_;
    QTemporaryDir ordner_;
    bool gut_ = false;
};

// A folder that not even root may write into, while the guard lives.
class Schreibschutz {
  public:
    explicit Schreibschutz(const QString& ordner)
        : fd_(::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        gesetzt_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
                   (flags |= FS_IMMUTABLE_FL, ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~Schreibschutz() {
        int flags = 0;
        if (gesetzt_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    Schreibschutz(const Schreibschutz&) = delete;
    Schreibschutz& operator=(const Schreibschutz&) = delete;
    bool gesetzt() const { return gesetzt_; }

  private:
    int fd_;
    bool gesetzt_ = false;
};
