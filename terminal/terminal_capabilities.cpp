#include "terminal/terminal_capabilities.h"

namespace zukcfg::terminal {

bool can_draw_a_screen(const TerminalCapabilities& terminal) {
    return !terminal.move_cursor.empty() && !terminal.printing_terminal &&
           !terminal.generic_terminal;
}

console::ColourDepth colour_depth(const TerminalCapabilities& terminal, bool colours_wanted) {
    if (!colours_wanted || terminal.foreground_colour.empty() ||
        terminal.background_colour.empty()) {
        return console::ColourDepth::none;
    }
    if (terminal.colour_count >= 16 && terminal.colour_pair_count >= 256) {
        return console::ColourDepth::sixteen;
    }
    if (terminal.colour_count >= 8 && terminal.colour_pair_count >= 64) {
        return console::ColourDepth::eight;
    }
    return console::ColourDepth::none;
}

}  // namespace zukcfg::terminal
