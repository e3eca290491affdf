// A pseudo-terminal for tests of the terminal front end: the front end
// gets the slave side as its terminal; the test types on the master side
// and reads everything the front end wrote.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace zukcfg::testing {

class Pty {
public:
    explicit Pty(int rows = 25, int columns = 80);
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

private:
    void drain();
    void stop_reading();

    int master_ = -1;
    int slave_ = -1;
    int stop_pipe_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::string received_;
    std::thread reader_;
};

}  // namespace zukcfg::testing
