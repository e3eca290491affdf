// Moving the focus among the items of an option screen: Home and End go to
// the first and last item, Up and Down (and Enter) step and wrap around at
// both ends.
#pragma once

#include "screen/keys.h"

namespace zukcfg::options {

// The item that has the focus after key; keys that do not move it leave it.
constexpr int moved_focus(int item, int last_item, screen::key_code key) {
    switch (key) {
        case screen::KEY_HOME: return 0;
        case screen::KEY_END: return last_item;
        case screen::KEY_UP: return item == 0 ? last_item : item - 1;
        case screen::KEY_DOWN:
        case screen::KEY_ENTER: return item == last_item ? 0 : item + 1;
        default: return item;
    }
}

}  // namespace zukcfg::options
