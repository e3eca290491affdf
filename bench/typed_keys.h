// The keyboard of a benchmarked screen: the real front end on a counting
// pty, with keys typed on the pty as a user would. Each wait is one
// iteration of the benchmark: the previous key's update drawn, this key
// read and decoded, and the program's work on it. When the benchmark is
// done the last update is drawn, the bytes are settled and Finished is
// thrown out of the screen.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/counting_pty.h"
#include "console/terminal.h"

namespace zukcfg::bench {

struct Finished {};

class TypedKeys final : public console::Keyboard {
public:
    // prelude is typed (untimed) before the first iteration; cycle then
    // round and round.
    TypedKeys(benchmark::State& state, std::vector<std::string> prelude,
              std::vector<std::string> cycle);

    console::TextMode& text_mode() { return terminal_->text_mode(); }
    std::optional<console::Keystroke> poll() override { return terminal_->poll(); }
    console::Keystroke wait() override;

    // The terminal bytes per iteration, once finished.
    [[nodiscard]] double bytes_per_key() const;

private:
    // Draws what is pending, untimed.
    void settle();

    benchmark::State& state_;
    CountingPty pty_;
    std::unique_ptr<console::Terminal> terminal_;
    std::vector<std::string> prelude_;
    std::vector<std::string> cycle_;
    std::size_t prelude_typed_ = 0;
    std::size_t next_ = 0;
    int typed_ahead_ = 0;
    bool started_ = false;
    std::uint64_t bytes_at_start_ = 0;
    std::uint64_t bytes_at_end_ = 0;
    std::uint64_t keys_ = 0;
};

// A terminal front end on a pty, as the program opens it: xterm-256color,
// UTF-8, no Esc delay.
std::unique_ptr<console::Terminal> open_terminal(int fd);

}  // namespace zukcfg::bench
