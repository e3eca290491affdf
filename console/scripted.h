// The test console: an emulated adapter and a fixed list of keystrokes.
//
// When the list runs out while the program still waits for a key, wait()
// throws ScriptExhausted: a test with too few keys fails at once instead of
// hanging. Nothing in the program catches it; only test and fuzz harnesses do.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "console/console.h"

namespace zukcfg::console {

struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the key script ran out") {}
};

class ScriptedConsole final : public Console {
public:
    ScriptedConsole() = default;
    explicit ScriptedConsole(std::initializer_list<Keystroke> keys) : keys_(keys) {}

    void push(Keystroke key) { keys_.push_back(key); }
    // Each character as the keystroke its key gives.
    void type(std::string_view text);

    std::optional<Keystroke> poll() override;
    Keystroke wait() override;

    TextMode& text_mode() override { return text_mode_; }

    [[nodiscard]] std::size_t keys_left() const { return keys_.size(); }
    [[nodiscard]] std::size_t waits() const { return waits_; }

private:
    TextMode text_mode_;
    std::deque<Keystroke> keys_;
    std::size_t waits_ = 0;
};

// The keystroke the key of a character gives on a US keyboard.
Keystroke keystroke_for_char(char ch);

}  // namespace zukcfg::console
