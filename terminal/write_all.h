// Writing every byte to a descriptor, again after a signal interrupted the
// write; it gives up at an error (the terminal may be gone), and write_all
// says whether every byte went. Both call only async-signal-safe functions,
// so the emergency restore may use them in a signal handler.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <ctime>

namespace zukcfg::terminal {

inline bool write_all(int fd, const char* data, std::size_t size) noexcept {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// How long the writes on the way out (the terminal given back at the end,
// at a stop, or by a signal's emergency restore) wait for a terminal that
// takes nothing: a frozen session (an ssh link that stalled) must not keep
// the program from ending. A terminal that still reads, however slowly,
// takes the few bytes of a give-back well within it.
inline constexpr int way_out_wait_ms = 1000;

// The same, but giving up wait_ms after it began, whatever is left: the
// descriptor is non-blocking for the write (its flags are put back after),
// and poll does the waiting.
inline void write_all_within(int fd, const char* data, std::size_t size, int wait_ms) noexcept {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put > 0) {
            done += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        if (put == 0 || errno != EAGAIN) break;
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const long waited =
            (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (waited >= wait_ms) break;
        pollfd writable{fd, POLLOUT, 0};
        ::poll(&writable, 1, static_cast<int>(wait_ms - waited));
    }
    if (flags >= 0 && (flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, flags);
}

}  // namespace zukcfg::terminal
