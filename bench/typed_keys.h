// The keyboard of a benchmarked screen: each key drawn alone, as for a user
// who waits for the screen before the next key. Each wait is one iteration
// of the benchmark: the previous key's update rendered by the front end's
// renderer (xterm-256color, UTF-8) and written to a pty whose output is
// counted, this key's bytes decoded as the front end decodes them, and the
// program's work on it. (The front end itself hands keys that have arrived
// together out undrawn, so typed ahead it would draw only the last.) When
// the benchmark is done the last update is drawn, the bytes are settled and
// Finished is thrown out of the screen.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/text_mode.h"
#include "support/pty.h"
#include "terminal/key_decoder.h"
#include "terminal/renderer.h"
#include "terminal/terminfo.h"

namespace zukcfg::bench {

struct Finished {};

class TypedKeys final : public console::Keyboard {
public:
    // prelude is typed (untimed) before the first iteration; cycle then
    // round and round.
    TypedKeys(benchmark::State& state, std::vector<std::string> prelude,
              std::vector<std::string> cycle);

    console::TextMode& text_mode() { return text_mode_; }
    // Nothing is ever waiting: each key comes alone.
    std::optional<console::Keystroke> poll() override { return std::nullopt; }
    console::Keystroke wait() override;

    // The terminal bytes per iteration, once finished.
    [[nodiscard]] double bytes_per_key() const;

private:
    void draw();
    console::Keystroke decoded(const std::string& bytes);

    benchmark::State& state_;
    testing::Pty pty_{25, 80, testing::PtyOutput::counted};
    terminal::TerminfoEntry entry_;
    console::TextMode text_mode_;
    terminal::Renderer renderer_;
    terminal::KeyDecoder decoder_;
    std::vector<std::string> prelude_;
    std::vector<std::string> cycle_;
    std::size_t prelude_typed_ = 0;
    std::size_t next_ = 0;
    bool started_ = false;
    std::uint64_t bytes_at_start_ = 0;
    std::uint64_t bytes_at_end_ = 0;
    std::uint64_t keys_ = 0;
};

}  // namespace zukcfg::bench
