// Key codes: the BIOS keystroke (ASCII code, scan code) folded into one
// number 0..255. Printable characters keep their ASCII value, keys without
// one get 113 + their scan code, and Enter, Backspace, Tab and Esc get
// codes that cannot be confused with Ctrl-M, Ctrl-H, Ctrl-I and Ctrl-[.
#pragma once

#include <cstdint>
#include <optional>

#include "console/keyboard.h"

namespace zukcfg::screen {

using key_code = std::int16_t;

inline constexpr key_code NO_KEY = -1;
inline constexpr key_code KEY_BACKSPACE = 139;
inline constexpr key_code KEY_ESC = 141;
inline constexpr key_code KEY_F1 = 172;
inline constexpr key_code KEY_F2 = 173;
inline constexpr key_code KEY_F10 = 181;
inline constexpr key_code KEY_HOME = 184;
inline constexpr key_code KEY_UP = 185;
inline constexpr key_code KEY_PGUP = 186;
inline constexpr key_code KEY_LEFT = 188;
inline constexpr key_code KEY_RIGHT = 190;
inline constexpr key_code KEY_END = 192;
inline constexpr key_code KEY_DOWN = 193;
inline constexpr key_code KEY_PGDN = 194;
inline constexpr key_code KEY_INS = 195;
inline constexpr key_code KEY_DEL = 196;
inline constexpr key_code KEY_ALT_F1 = 217;
inline constexpr key_code KEY_ALT_F2 = 218;
inline constexpr key_code KEY_ALT_F3 = 219;
inline constexpr key_code KEY_ALT_F4 = 220;
inline constexpr key_code KEY_CTRL_LEFT = 228;
inline constexpr key_code KEY_CTRL_RIGHT = 229;
inline constexpr key_code KEY_TAB = 245;
inline constexpr key_code KEY_ENTER = 255;

constexpr key_code key_code_of(console::Keystroke key) {
    if (key.ascii == 0) {
        return static_cast<key_code>((113 + key.scan) & 0xFF);
    }
    if (key.ascii == 13 && key.scan == 28) return KEY_ENTER;
    if (key.ascii == 8 && key.scan == 14) return KEY_BACKSPACE;
    if (key.ascii == 9 && key.scan == 15) return KEY_TAB;
    if (key.ascii == 27 && key.scan == 1) return KEY_ESC;
    return key.ascii;
}

// Shift-F1..F4: no screen uses them; they act as Alt-F1..F4.
inline constexpr key_code KEY_SHIFT_F1 = 197;
inline constexpr key_code KEY_SHIFT_F2 = 198;
inline constexpr key_code KEY_SHIFT_F3 = 199;
inline constexpr key_code KEY_SHIFT_F4 = 200;

// What the screens are given for a keystroke, if anything. Shift-F1..F4
// act as Alt-F1..F4, which desktops and the Linux console take for
// themselves. A character above ASCII is dropped: no field takes one, and
// its code page 437 byte is also the code of a command key (141, an i with
// a grave accent, is KEY_ESC). Every other key keeps its code: no key of
// the PC keyboard but a character has an ASCII code above 127.
constexpr std::optional<key_code> screen_key_of(console::Keystroke key) {
    if (key.ascii >= 128) return std::nullopt;
    const key_code code = key_code_of(key);
    if (code >= KEY_SHIFT_F1 && code <= KEY_SHIFT_F4) {
        return static_cast<key_code>(code - KEY_SHIFT_F1 + KEY_ALT_F1);
    }
    return code;
}

struct Screen;

// The next key if one is waiting, else NO_KEY; never waits. Keys come as
// screen_key_of gives them.
key_code read_key(Screen& screen);
// Blocks until a key arrives; the front end shows the screen meanwhile.
key_code wait_key(Screen& screen);

}  // namespace zukcfg::screen
