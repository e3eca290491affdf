/*
 * Queues the keystroke for each key code on the scripted console, in order.
 */
#include "support/screen_fixture.h"

namespace zukcfg::testing {

void ScreenTest::keys(std::initializer_list<screen::key_code> codes) {
    for (const screen::key_code code : codes) {
        console.push(keystroke_for(code));
    }
}

}  // namespace zukcfg::testing
