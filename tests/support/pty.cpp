#include "support/pty.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

namespace zukcfg::testing {
namespace {

// An OSC that no terminal acts on, written straight to the slave.
constexpr std::string_view marker = "\x1b]zukcfg-test-marker\x07";

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put <= 0) throw std::runtime_error("write to the pty failed");
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

}  // namespace

Pty::Pty(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0 || ::pipe(stop_pipe_) != 0) {
        throw std::runtime_error("cannot open a pty");
    }
    reader_ = std::thread([this] { drain(); });
}

Pty::~Pty() {
    stop_reading();
    ::close(stop_pipe_[0]);
    ::close(stop_pipe_[1]);
    ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

void Pty::stop_reading() {
    if (!reader_.joinable()) return;
    write_all(stop_pipe_[1], "x");
    reader_.join();
}

void Pty::hang_up() {
    stop_reading();
    ::close(master_);
    master_ = -1;
}

void Pty::drain() {
    pollfd watched[2] = {{master_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
    char buffer[4096];
    for (;;) {
        if (::poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents != 0) return;
        if ((watched[0].revents & POLLIN) == 0) continue;
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        if (got <= 0) return;
        const std::lock_guard lock(mutex_);
        received_.append(buffer, static_cast<std::size_t>(got));
        arrived_.notify_all();
    }
}

void Pty::type(std::string_view bytes) const { write_all(master_, bytes); }

void Pty::type_once_waiting(std::string_view bytes, pid_t waiter) const {
    // /proc/self/task/TID/syscall names the call a thread sleeps in, with
    // its arguments in hex ("running" while it runs). A poll that does not
    // wait (timeout 0, the third argument) can still sleep a moment on the
    // terminal's locks: it is not the wait for a key.
    const std::string path = "/proc/self/task/" + std::to_string(waiter) + "/syscall";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream state(path);
        long call = -1;
        std::string fds;
        std::string count;
        std::string timeout;
        if (state >> call >> fds >> count >> timeout) {
            if (call == SYS_poll && timeout != "0x0") break;
            if (call == SYS_ppoll) break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    write_all(master_, bytes);
}

bool Pty::typed_bytes_arrived() const {
    pollfd watched{slave_, POLLIN, 0};
    return ::poll(&watched, 1, 5000) == 1;
}

void Pty::resize(int rows, int columns) const {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(master_, TIOCSWINSZ, &size);
}

std::string Pty::output() {
    write_all(slave_, marker);
    std::unique_lock lock(mutex_);
    const bool seen = arrived_.wait_for(lock, std::chrono::seconds(10), [this] {
        return received_.find(marker) != std::string::npos;
    });
    if (!seen) throw std::runtime_error("the pty output never reached the marker");
    const std::size_t at = received_.find(marker);
    std::string before = received_.substr(0, at);
    received_.erase(0, at + marker.size());
    return before;
}

}  // namespace zukcfg::testing
