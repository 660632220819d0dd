#pragma once

#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>

// The build installed into a folder of its own, as a package build stages
// it: the prefix is /usr, and DESTDIR puts it all under the folder.
class Abbild {
  public:
    Abbild() {
        QProcess cmake;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("DESTDIR", wurzel_.path());
        cmake.setProcessEnvironment(umgebung);
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral(KW_CMAKE), {"--install", KW_BAUORDNER, "--prefix", "/usr"});
        if (!cmake.waitForFinished(120000) || cmake.exitStatus() != QProcess::NormalExit ||
            cmake.exitCode() != 0)
            fehler_ = cmake.readAll() + cmake.errorString().toUtf8();
    }

    // Empty when the installation went through, else what cmake said.
    QByteArray fehler() const { return fehler_; }

    QString pfad(const QString& unterusr) const {
        return wurzel_.filePath(QStringLiteral("usr/") + unterusr);
    }

  private:
    QTemporaryDir wurzel_;
    QByteArray fehler_;
};

// What a started process is doing, read where Linux keeps it.
inline QString prozessordner(qint64 pid) {
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(pid));
}

inline QString prozessprogramm(qint64 pid) {
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
}

// Whether the process catches SIGTERM yet: before that, the signal would
// kill it without the rewrite of the log.
inline bool faengtsigterm(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("SigCgt:"))
            return (zeile.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// A child in a process group of its own, so that a test that fails ends
// whatever the child started with it, and leaves no program running.
class Kind : public QProcess {
  public:
    Kind() {
        setChildProcessModifier([] { ::setsid(); });
        connect(this, &QProcess::started, this, [this] { gruppe_ = processId(); });
    }
    ~Kind() override {
        if (gruppe_ > 0) ::kill(-static_cast<pid_t>(gruppe_), SIGKILL);
        waitForFinished();
    }

  private:
    qint64 gruppe_ = 0;
};

// Ends a started program the way the desktop does at logout, once it is
// ready for it. False when it never got ready or did not end.
inline bool beendemitsigterm(QProcess& kind) {
    const qint64 pid = kind.processId();
    for (int i = 0; i < 300 && kind.state() == QProcess::Running && !faengtsigterm(pid); ++i)
        QThread::msleep(100);
    if (kind.state() == QProcess::Running && faengtsigterm(pid)) {
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        if (kind.waitForFinished(60000)) return true;
    }
    return false;
}
