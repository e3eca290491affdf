// One run of the program once it has a screen: the screen it is drawn on,
// the record being edited and the two file names. Every screen takes it by
// reference; nothing of it is global. It stands on a floor of its own,
// over screen/ and record/, so that the screens (options/, fonttable/) and
// the shell above them all see it and none of them reaches up for it.
#pragma once

#include <string>

#include "record/config_image.h"
#include "screen/screen.h"

namespace zukcfg::session {

struct Session {
    explicit Session(screen::Screen& shown_on) : screen(shown_on) {}

    screen::Screen& screen;
    record::ConfigImage config_image;
    std::string input_name;
    // Shown after "File: " at the top left of the menu and every editing
    // screen, and the name the record is saved under.
    std::string output_name;
};

}  // namespace zukcfg::session
