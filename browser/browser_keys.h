// Browser keyboard events to BIOS keystrokes: what a key pressed in the
// page gives on a PC keyboard with the US layout, from the event's code
// (the physical key), key (what the layout made of it) and the modifiers
// held. Pure, so the table is tested without a browser.
#pragma once

#include <optional>
#include <string_view>

#include "console/keyboard.h"

namespace zukcfg::browser {

struct BrowserModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    // AltGr, as Chromium reports it under Linux; under Windows it comes as
    // Ctrl and Alt together.
    bool alt_graph = false;
    // Alt is a Mac's Option key, with which the layout types characters
    // (German: Option-L for @, Option-5 for [); elsewhere Alt leaves the
    // key what it is without it.
    bool alt_is_option = false;
};

struct BrowserKey {
    std::string_view code;  // KeyboardEvent.code: "KeyA", "F1", "Numpad7"
    std::string_view key;   // KeyboardEvent.key, UTF-8: "a", "é", "F1", "Enter"
    BrowserModifiers held;
};

// The keystroke, or nothing for a key the PC keyboard has no code for, a
// lone modifier, a dead key, and every combination with the Meta (Command,
// Windows) key, which stay the browser's and the desktop's. Alt with a
// character gives what the keyboard BIOS gives for it (console/us_keyboard.h,
// alt_keystroke_of_char), as the terminal's Esc and a character do; but
// Option with a key gives what it types, unless that is the key's plain
// letter or digit (then it is Alt with that key).
std::optional<console::Keystroke> keystroke_of_browser_key(const BrowserKey& event);

}  // namespace zukcfg::browser
