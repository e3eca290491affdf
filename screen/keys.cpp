#include "screen/keys.h"

#include "screen/screen.h"

namespace zukcfg::screen {

key_code read_key(Screen& screen) {
    const auto key = screen.keyboard.poll();
    return key ? key_code_of(*key) : NO_KEY;
}

key_code wait_key(Screen& screen) { return key_code_of(screen.keyboard.wait()); }

}  // namespace zukcfg::screen
