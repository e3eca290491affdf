/*
 * Turns a key code into the character and scan code a keyboard would send. Named keys and control
 * codes are matched first, then codes from 128 up become extended keys, and the rest are looked up
 * as characters.
 */
#include "support/keystrokes.h"

#include "console/scripted.h"
#include "console/us_keyboard.h"

namespace zukcfg::testing {

console::Keystroke keystroke_for(screen::key_code key) {
    using console::Keystroke;
    switch (key) {
        case screen::KEY_ENTER: return {13, console::scan::enter};
        case screen::KEY_BACKSPACE: return {8, console::scan::backspace};
        case screen::KEY_TAB: return {9, console::scan::tab};
        case screen::KEY_ESC: return {27, console::scan::esc};
        // The same character as Enter; only the scan code differs.
        case 13: return {13, console::scan_code_of_char('m')};
        case 9: return {9, console::scan_code_of_char('i')};
        case 27: return {27, console::scan_code_of_char('[')};
        default: break;
    }
    const auto code = static_cast<std::uint8_t>(key);
    if (code >= 128) {
        // Extended keys have character 0: code 128 gives scan code 15.
        return {0, static_cast<std::uint8_t>(code - 113)};
    }
    return console::keystroke_for_char(static_cast<char>(code));
}

}  // namespace zukcfg::testing
