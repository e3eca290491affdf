// Where and how a terminal front end runs: the terminal's descriptors, its
// type and what the environment asks for. Terminal::open fills it in from
// the controlling terminal and the environment; tests give a pty.
#pragma once

#include <chrono>
#include <string>

#include "terminal/key_decoder.h"

namespace zukcfg::terminal {

struct TerminalOptions {
    int input_fd = -1;          // read for keys; its modes are set and restored
    int output_fd = -1;         // drawn on
    std::string term;           // the terminfo entry
    bool colors_wanted = true;  // false: NO_COLOR
    // The locale's character set is UTF-8 (the caller has set the locale).
    bool utf8 = false;
    std::chrono::milliseconds esc_delay = default_esc_delay;
};

}  // namespace zukcfg::terminal
