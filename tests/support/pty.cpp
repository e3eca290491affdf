#include "support/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

#include "terminal/write_all.h"

namespace zukcfg::testing {
namespace {

// An OSC that no terminal acts on, written straight to the slave.
constexpr std::string_view marker = "\x1b]zukcfg-test-marker\x07";

void write_all(int fd, std::string_view bytes) {
    if (!terminal::write_all(fd, bytes.data(), bytes.size())) {
        throw std::runtime_error("write to the pty failed");
    }
}

}  // namespace

Pty::Pty(int rows, int columns, PtyOutput output) : kept_(output) {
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
    // After hang_up() the thread is already joined, so the destructor's call returns here.
    if (!reader_.joinable()) return;
    write_all(stop_pipe_[1], "x");
    reader_.join();
}

void Pty::hang_up() {
    stop_reading();
    ::close(master_);
    master_ = -1;
}

void Pty::stall() {
    stop_reading();
    // A description of its own, so that the front end's stays blocking.
    const int writer = ::open(::ptsname(master_), O_WRONLY | O_NOCTTY | O_NONBLOCK);
    if (writer < 0) throw std::runtime_error("cannot open the pty's slave side again");
    // The kernel moves what the pty holds on to the master's line
    // discipline a moment later, which makes room again: full is when a
    // while later not one byte more goes in.
    const std::string chunk(4096, 'x');
    for (int round = 0; round < 100; ++round) {
        std::size_t put = 0;
        ssize_t n = 0;
        while ((n = ::write(writer, chunk.data(), chunk.size())) > 0) {
            put += static_cast<std::size_t>(n);
        }
        if (errno != EAGAIN) break;
        if (put == 0 && round > 0) {
            ::close(writer);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(writer);
    throw std::runtime_error("the pty could not be filled");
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
        const std::string_view bytes(buffer, static_cast<std::size_t>(got));
        if (kept_ == PtyOutput::kept) received_.append(bytes);
        counted_ += bytes.size();
        // The marker may come split over reads. Its first byte, Esc, stands
        // nowhere else in it.
        for (const char byte : bytes) {
            if (byte == marker[marker_matched_]) {
                ++marker_matched_;
            } else {
                marker_matched_ = byte == marker[0] ? 1 : 0;
            }
            if (marker_matched_ == marker.size()) {
                marker_matched_ = 0;
                counted_ -= marker.size();
                ++markers_seen_;
            }
        }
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
        // "running" is not a number, so reading it into call fails and the loop looks again. After
        // ten seconds the bytes are typed anyway.
        if (state >> call >> fds >> count >> timeout) {
            if (call == SYS_poll && timeout != "0x0") break;
            // The third argument of ppoll is a pointer to its timeout, so comparing it with zero
            // would not tell whether it waits.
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

std::unique_lock<std::mutex> Pty::settle() {
    std::unique_lock lock(mutex_);
    ++markers_sent_;
    lock.unlock();
    write_all(slave_, marker);
    lock.lock();
    const bool seen = arrived_.wait_for(lock, std::chrono::seconds(10),
                                        [this] { return markers_seen_ >= markers_sent_; });
    if (!seen) throw std::runtime_error("the pty output never reached the marker");
    return lock;
}

std::uint64_t Pty::settled_count() {
    const auto lock = settle();
    return counted_;
}

std::string Pty::output() {
    const auto lock = settle();
    const std::size_t at = received_.find(marker);
    std::string before = received_.substr(0, at);
    received_.erase(0, at + marker.size());
    return before;
}

}  // namespace zukcfg::testing
