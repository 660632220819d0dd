#include "plattform/kopieren.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>

namespace plattform {

int klone(int von, int nach, qint64 laenge) {
    // A length of 0 would clone to the end of whatever von holds by then.
    if (laenge <= 0) return errno = EINVAL, -1;
    file_clone_range bereich{};
    bereich.src_fd = von;
    bereich.src_length = static_cast<__u64>(laenge);
    return ::ioctl(nach, FICLONERANGE, &bereich);
}

qint64 kernkopie(int von, qint64 stelle, int nach, qint64 laenge) {
    loff_t ab = stelle;
    for (;;) {
        const ssize_t r =
            ::copy_file_range(von, &ab, nach, nullptr, static_cast<size_t>(laenge), 0);
        if (r >= 0 || errno != EINTR) return r;
    }
}

}  // namespace plattform
