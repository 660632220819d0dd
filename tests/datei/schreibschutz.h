#pragma once

// Linux only: the immutable flag of the file system, which binds root too.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QFile>
#include <QString>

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
