// Keystrokes for key codes, as a PC keyboard gives them.
#pragma once

#include "console/keyboard.h"
#include "screen/keys.h"

namespace zukcfg::testing {

// The keystroke that gives a key code: codes 128 and up as extended keys
// (but Enter, Backspace, Tab and Esc), 13, 9, 8 and 27 as Ctrl-M, Ctrl-I,
// Ctrl-H and Ctrl-[, everything else as its character.
console::Keystroke keystroke_for(screen::key_code key);

}  // namespace zukcfg::testing
