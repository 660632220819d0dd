#include "ablage/sperre.h"

#include <QCoreApplication>
#include <QList>
#include <QSysInfo>
#include <cerrno>

namespace {

// The process, the program and the machine, a line each, so that a person
// who finds the file can tell whose it is.
QByteArray inhalt() {
    return QByteArray::number(QCoreApplication::applicationPid()) + "\nkreiswimpel\n" +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

}  // namespace

Sperre::Sperre(QString datei) : datei_(std::move(datei)) {
    errno = 0;
    fd_ = plattform::nimmsperre(datei_, stand_, art_);
    fehler_ = fd_ < 0 ? errno : 0;
    if (stand_ == Stand::besetzt || stand_ == Stand::verwaist) liesinhaber();
    // Who holds it says only what is in it: a lock that cannot be written
    // still holds.
    if (stand_ == Stand::gehalten) plattform::beschreibesperre(fd_, inhalt());
}

Sperre::~Sperre() {
    if (fd_ >= 0) plattform::gibsperrefrei(fd_, datei_, stand_);
}

// The holder may be writing it this moment: what is not a number is no
// holder.
void Sperre::liesinhaber() {
    char bytes[64] = {};
    const qint64 n = plattform::lies(fd_, bytes, sizeof bytes - 1);
    if (n <= 0) return;
    bool ok = false;
    const qint64 pid = QByteArray(bytes, n).split('\n').first().toLongLong(&ok);
    inhaber_ = ok && pid > 0 ? pid : 0;
}
