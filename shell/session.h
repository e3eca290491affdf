// One run of the program once it has a screen: the record being edited,
// the two file names, and the key that ended the last field edit or list
// selection. Every screen takes it by reference; nothing of it is global.
#pragma once

#include <string>

#include "screen/keys.h"
#include "screen/screen.h"
#include "shell/config_image.h"

namespace zukcfg::shell {

struct Session {
    explicit Session(screen::Screen& shown_on) : screen(shown_on) {}

    screen::Screen& screen;
    ConfigImage config_image;
    std::string input_name;
    // Shown after "File: " at the top left of the menu and every editing
    // screen, and the name the record is saved under.
    std::string output_name;
    screen::key_code last_key = 0;
};

}  // namespace zukcfg::shell
