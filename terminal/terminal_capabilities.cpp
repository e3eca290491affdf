/*
 * Turns a terminal's terminfo flags and counts into two decisions made while a session opens:
 * whether the type is accepted, and how many colours are used.
 */
#include "terminal/terminal_capabilities.h"

namespace zukcfg::terminal {

bool can_draw_a_screen(const TerminalCapabilities& terminal) {
    return !terminal.move_cursor.empty() && !terminal.printing_terminal &&
           !terminal.generic_terminal;
}

console::ColorDepth color_depth(const TerminalCapabilities& terminal, bool colors_wanted) {
    if (!colors_wanted || terminal.foreground_color.empty() || terminal.background_color.empty()) {
        return console::ColorDepth::none;
    }
    // Sixteen foregrounds on sixteen backgrounds take 256 pairs, eight on eight take 64; 256
    // colours with 64 pairs therefore gives eight.
    if (terminal.color_count >= 16 && terminal.color_pair_count >= 256) {
        return console::ColorDepth::sixteen;
    }
    if (terminal.color_count >= 8 && terminal.color_pair_count >= 64) {
        return console::ColorDepth::eight;
    }
    return console::ColorDepth::none;
}

}  // namespace zukcfg::terminal
