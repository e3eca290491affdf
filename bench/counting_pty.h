// A pty whose slave side the front end draws on, with every byte it sends
// counted (and thrown away) by a reader on the master side.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <thread>

namespace zukcfg::bench {

class CountingPty {
public:
    CountingPty();
    ~CountingPty();
    CountingPty(const CountingPty&) = delete;
    CountingPty& operator=(const CountingPty&) = delete;

    [[nodiscard]] int slave() const { return slave_; }
    // As if typed.
    void type(std::string_view bytes) const;
    // The bytes sent so far, once everything written before the call has
    // arrived.
    std::uint64_t settled_count();

private:
    void count();

    int master_ = -1;
    int slave_ = -1;
    std::atomic<std::uint64_t> bytes_{0};
    std::atomic<std::uint64_t> markers_{0};
    std::uint64_t markers_sent_ = 0;
    std::thread reader_;
};

}  // namespace zukcfg::bench
