/*
 * Feeds the program keystrokes from a queue that is filled in advance, one by one or from text, so
 * no terminal is needed.
 */
#include "console/scripted.h"

#include "console/us_keyboard.h"

namespace zukcfg::console {

void ScriptedConsole::type(std::string_view text) {
    for (const char ch : text) {
        keys_.push_back(keystroke_for_char(ch));
    }
}

std::optional<Keystroke> ScriptedConsole::poll() {
    if (keys_.empty()) {
        return std::nullopt;
    }
    const Keystroke key = keys_.front();
    keys_.pop_front();
    return key;
}

Keystroke ScriptedConsole::wait() {
    // Counted before the check, so waits() includes the wait that throws.
    ++waits_;
    if (keys_.empty()) {
        throw ScriptExhausted();
    }
    return *poll();
}

Keystroke keystroke_for_char(char ch) {
    const auto byte = static_cast<std::uint8_t>(ch);
    return Keystroke{byte, scan_code_of_char(byte)};
}

}  // namespace zukcfg::console
