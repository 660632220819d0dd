#pragma once

// A limit on the size of the files this process writes, while the guard
// lives: the system then refuses a write part-way with EFBIG, as a full disk
// refuses one, also for root. Windows has no such limit per process.

#include <QtGlobal>

#ifdef Q_OS_WIN
class Dateigrenze {
  public:
    static constexpr bool moeglich = false;
    explicit Dateigrenze(qint64) {}
    bool gesetzt() const { return false; }
};
#else
#include <sys/resource.h>
#include <csignal>

class Dateigrenze {
  public:
    static constexpr bool moeglich = true;
    explicit Dateigrenze(qint64 bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &vorher_) != 0) return;
        altersignal_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit grenze = vorher_;
        grenze.rlim_cur = static_cast<rlim_t>(bytes);
        gesetzt_ = ::setrlimit(RLIMIT_FSIZE, &grenze) == 0;
    }
    ~Dateigrenze() {
        if (!altersignal_) return;
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, altersignal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;
    bool gesetzt() const { return gesetzt_; }

  private:
    struct rlimit vorher_ {};
    void (*altersignal_)(int) = nullptr;
    bool gesetzt_ = false;
};
#endif
