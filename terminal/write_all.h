// Writing every byte to a descriptor, again after a signal interrupted the
// write; it gives up at an error (the terminal may be gone). It calls only
// write(2), so the emergency restore may use it in a signal handler.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace zukcfg::terminal {

inline void write_all(int fd, const char* data, std::size_t size) noexcept {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        done += static_cast<std::size_t>(put);
    }
}

}  // namespace zukcfg::terminal
