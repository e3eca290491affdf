// What the front end knows of a terminal: the strings it sends and the few
// flags and numbers that decide how, as terminfo describes them (the
// capability's terminfo name beside each). Plain data: terminfo.h reads it
// from the terminfo database, and tests make their own.
//
// An empty string is a capability the terminal lacks. Padding ($<5>) is
// taken out. Capabilities with numbers (cup, setaf, Ss...) keep terminfo's
// format (%p1%d...), which CachedFormat expands.
#pragma once

#include <string>

#include "console/cell_look.h"

namespace zukcfg::terminal {

struct TerminalCapabilities {
    // Moving the cursor.
    std::string move_cursor;     // cup: row, column
    std::string move_to_column;  // hpa
    std::string move_to_row;     // vpa
    std::string move_right;      // cuf: by a count
    std::string move_left;       // cub
    std::string move_up;         // cuu
    std::string move_down;       // cud
    std::string step_right;      // cuf1: by one
    std::string step_left;       // cub1
    std::string step_up;         // cuu1
    std::string line_start;      // cr

    // Erasing, in the background set where back_colour_erase, else the
    // default one.
    std::string erase_to_line_end;  // el
    std::string erase_cells;        // ech: a count from the cursor
    std::string clear_all;          // clear: the cursor goes home

    // Attributes and colours.
    std::string attributes_off;    // sgr0
    std::string bold_on;           // bold
    std::string reverse_on;        // rev
    std::string foreground_color;  // setaf: an ANSI colour number
    std::string background_color;  // setab
    int color_count = 0;           // colors
    int color_pair_count = 0;      // pairs

    // The alternate character set (line drawing outside UTF-8).
    std::string line_drawing_on;     // smacs
    std::string line_drawing_off;    // rmacs
    std::string line_drawing_pairs;  // acsc: a VT100 letter, then the one to send
    std::string line_drawing_ready;  // enacs

    // The cursor.
    std::string hide_cursor;          // civis
    std::string normal_cursor;        // cnorm
    std::string very_visible_cursor;  // cvvis
    std::string cursor_style;         // Ss: a DECSCUSR style number
    std::string cursor_style_reset;   // Se: the terminal's own style

    std::string audible_bell;  // bel
    std::string visible_bell;  // flash

    // The screen.
    std::string alternate_screen_on;   // smcup
    std::string alternate_screen_off;  // rmcup
    int entry_rows = 0;                // lines: 0 where the entry has none
    int entry_columns = 0;             // cols
    bool back_color_erase = false;     // bce
    bool automatic_margins = false;    // am
    bool delayed_wrap = false;         // xenl: the cursor waits past the last column
    bool printing_terminal = false;    // hc
    bool generic_terminal = false;     // gn: dumb and the like
};

// A full screen needs cursor addressing, which no printing terminal or
// generic type (dumb) has.
bool can_draw_a_screen(const TerminalCapabilities& terminal);

// The colours the renderer may use: none where the terminal has none (or
// too few pairs for every combination), or colours are not wanted.
console::ColorDepth color_depth(const TerminalCapabilities& terminal, bool colors_wanted);

}  // namespace zukcfg::terminal
