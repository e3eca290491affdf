// A pseudo-terminal for tests and benchmarks of the terminal front end: the
// front end gets the slave side as its terminal; the test types on the
// master side and reads everything the front end wrote, or (a benchmark,
// which writes more than is worth keeping) counts it.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace zukcfg::testing {

// What becomes of the bytes the front end writes: kept for output(), or
// only counted for settled_count().
enum class PtyOutput { kept, counted };

class Pty {
public:
    explicit Pty(int rows = 25, int columns = 80, PtyOutput output = PtyOutput::kept);
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    [[nodiscard]] int slave() const { return slave_; }
    [[nodiscard]] int master() const { return master_; }

    // As if typed: the bytes arrive on the slave side.
    void type(std::string_view bytes) const;
    // The same, once thread `waiter` of this process sleeps in poll: the
    // front end does so only with its screen drawn, for it hands keys that
    // have arrived before out undrawn.
    void type_once_waiting(std::string_view bytes, pid_t waiter) const;
    // Waits until typed bytes can be read on the slave side.
    [[nodiscard]] bool typed_bytes_arrived() const;
    void resize(int rows, int columns) const;
    // Closes the master side, as a terminal emulator that goes away does.
    void hang_up();
    // Stops reading the master side, as a terminal that froze (an ssh
    // session whose link stalled) does, and fills what the pty holds for
    // it: the front end's next write to the terminal waits. output() has
    // nothing to give after this.
    void stall();

    // Everything written to the slave side since the last call: a marker
    // is written after it, and the output is read up to the marker.
    std::string output();
    // With PtyOutput::counted: how many bytes were written to the slave
    // side, once everything written before the call has arrived (a marker
    // is written after it, as for output(), and is not counted).
    std::uint64_t settled_count();

private:
    void drain();
    void stop_reading();
    // Writes the marker and waits until the reader has seen it.
    std::unique_lock<std::mutex> settle();

    int master_ = -1;
    int slave_ = -1;
    int stop_pipe_[2] = {-1, -1};
    PtyOutput kept_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::string received_;
    std::uint64_t counted_ = 0;
    std::size_t marker_matched_ = 0;
    std::uint64_t markers_seen_ = 0;
    std::uint64_t markers_sent_ = 0;
    std::thread reader_;
};

}  // namespace zukcfg::testing
