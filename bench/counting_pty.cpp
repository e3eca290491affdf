/*
 * Opens a pseudo-terminal of 25 rows by 80 columns and keeps a thread reading its master side, so
 * that writers on the slave are not held up by a full buffer and their bytes are tallied. A count
 * is settled by sending a marker down the same stream: once the reader has recognised it,
 * everything written before it has been tallied too. One thread at a time may ask for a settled
 * count, since markers_sent_ is a plain integer.
 */
#include "bench/counting_pty.h"

#include <pty.h>
#include <unistd.h>

#include <stdexcept>

namespace zukcfg::bench {
namespace {

// An OSC that no terminal acts on, written straight to the slave; its own
// bytes are not counted.
constexpr std::string_view marker = "\x1b]zukcfg-bench\x07";

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put <= 0) throw std::runtime_error("write to the pty failed");
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

}  // namespace

CountingPty::CountingPty() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("cannot open a pty");
    }
    reader_ = std::thread([this] { count(); });
}

CountingPty::~CountingPty() {
    ::close(slave_);  // the reader sees the end and stops
    reader_.join();
    ::close(master_);
}

void CountingPty::count() {
    char buffer[8192];
    // Kept across reads, because a marker may arrive split over two of them.
    std::size_t matched = 0;
    for (;;) {
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        if (got <= 0) return;
        bytes_ += static_cast<std::uint64_t>(got);
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] == marker[matched]) {
                ++matched;
            } else {
                matched = buffer[i] == marker[0] ? 1 : 0;
            }
            if (matched == marker.size()) {
                matched = 0;
                // Taken off before markers_ rises, so that a caller released by markers_ does not
                // read a count that still holds the marker.
                bytes_ -= marker.size();
                ++markers_;
            }
        }
    }
}

void CountingPty::type(std::string_view bytes) const { write_all(master_, bytes); }

std::uint64_t CountingPty::settled_count() {
    write_all(slave_, marker);
    ++markers_sent_;
    while (markers_.load() < markers_sent_) std::this_thread::yield();
    return bytes_.load();
}

}  // namespace zukcfg::bench
