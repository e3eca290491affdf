/*
 * Passes keystrokes through screen_key_of; one that it drops is consumed and the next tried, so
 * callers never see it.
 */
#include "screen/keys.h"

#include "screen/screen.h"

namespace zukcfg::screen {

key_code read_key(Screen& screen) {
    while (const auto key = screen.keyboard.poll()) {
        if (const auto code = screen_key_of(*key)) return *code;
    }
    return NO_KEY;
}

key_code wait_key(Screen& screen) {
    for (;;) {
        if (const auto code = screen_key_of(screen.keyboard.wait())) return *code;
    }
}

}  // namespace zukcfg::screen
