// Display detection and the cell-level video operations every screen is
// drawn with. Positions are (column, row), 0-based; text never wraps: the
// cursor stops at column 79.
#pragma once

#include <cstdint>

#include "console/text_mode.h"
#include "screen/screen.h"

namespace zukcfg::screen {

// By the display combination code, else the equipment word, else the EGA
// information, in that order of fallback.
display_type_t detect_display(const console::TextMode& video);

// Every cell blank in attribute 7; the cursor does not move. The screen
// starts with no spare row: the one that clears names its own.
void clear_screen(Screen& screen);
// The row the screen in charge keeps blank in all of its states, cursor
// and highlights included: a terminal one row short shows the page
// without it (console::TextMode::set_spare_row).
void set_spare_row(Screen& screen, int row);
void set_cursor_shape(Screen& screen, int start, int end);
void set_cursor(Screen& screen, int column, int row);
// The character at the cursor, keeping the cell's attribute; then advance.
void write_char(Screen& screen, int ch);
// Character and attribute (7 on the monochrome adapter); then advance.
void write_cell(Screen& screen, int ch, int attr);
// n cells from the cursor get the first cell's attribute with its nibbles
// swapped; calling it twice restores a run of one attribute. The cursor
// ends where it started.
void reverse_cells(Screen& screen, int n);

}  // namespace zukcfg::screen
