/*
 * Runs the table's main loop: highlight the cell under the cursor, let its editor run until a key
 * ends it, carry out that key's printer or column operation, then move the cursor. The highlight
 * is switched on and off by the same reversing call, so the loop compares positions to make sure
 * each cell is reversed once on arrival and once on leaving.
 */
#include "fonttable/navigation.h"

#include "fonttable/cell_editors.h"
#include "fonttable/columns.h"
#include "fonttable/drawing.h"
#include "fonttable/key_bars.h"
#include "fonttable/layout.h"
#include "fonttable/printer_sets.h"
#include "screen/video.h"

namespace zukcfg::fonttable {
namespace {

using namespace screen;

constexpr int last_row = table_row::count - 1;

void reverse_cell(Screen& screen, Cursor cell) {
    const ScreenPoint at = cell_position(cell.column, cell.row);
    set_cursor(screen, at.column, at.row);
    reverse_cells(screen, font_table_layout[static_cast<std::size_t>(cell.row)].cell_width);
}

// The printer and column operations of the key table; the movement keys
// are moved_cursor's.
void act_on_key(FontTable& table, key_code key) {
    switch (key) {
        case KEY_ALT_F1: mark_column(table); return;
        case KEY_ALT_F2: unmark_column(table); return;
        case KEY_ALT_F3: exchange_columns(table); return;
        default: break;
    }
    // F1 and F2 step the printer from any row, the other stepping keys only from the Printer row.
    const bool function_key = key == KEY_F1 || key == KEY_F2;
    // "+", "-" and the blank are characters of a name everywhere else.
    if (function_key || table.cur_row == table_row::printer) {
        if (const auto step = printer_step_for(key)) step_printer(table, *step);
    }
}

// Where a movement key takes the cursor, with the wrap-arounds; any other
// key leaves it where it is.
Cursor moved_cursor(Cursor cursor, key_code key, int last_alphabet) {
    switch (key) {
        case KEY_ENTER:
        case KEY_DOWN: cursor.row = cursor.row == last_row ? 0 : cursor.row + 1; break;
        case KEY_UP: cursor.row = cursor.row == 0 ? last_row : cursor.row - 1; break;
        case KEY_RIGHT:
        case KEY_TAB: cursor.column = cursor.column == last_alphabet ? 0 : cursor.column + 1; break;
        case KEY_LEFT:
            cursor.column = cursor.column == 0 ? last_alphabet : cursor.column - 1;
            break;
        case KEY_HOME:
            // The first Home goes to the top row and keeps the column; a second one, pressed
            // there, goes to the first alphabet.
            if (cursor.row == 0) cursor.column = 0;
            cursor.row = 0;
            break;
        case KEY_PGUP: cursor.row = 0; break;
        case KEY_END: cursor.row = last_row; break;
        case KEY_PGDN:
            // PgDn works the same way with row 13 and the last alphabet. From rows 14 and 15 it
            // moves up to row 13.
            if (cursor.row == table_row::last_printer_font) cursor.column = last_alphabet;
            cursor.row = table_row::last_printer_font;
            break;
        default: break;
    }
    return cursor;
}

}  // namespace

void run_table_passes(FontTable& table) {
    Screen& screen = table.session.screen;
    for (;;) {
        const Cursor here{table.cur_col, table.cur_row};
        const ScreenPoint at = cell_position(here.column, here.row);
        set_cursor(screen, at.column, at.row);
        // When the cursor stayed put, the cell is still highlighted and reversing it again would
        // switch that off. On entry the previous position must therefore differ from the current
        // one, or the first cell gets no highlight.
        if (here != Cursor{table.prev_col, table.prev_row}) {
            reverse_cells(screen, font_table_layout[static_cast<std::size_t>(here.row)].cell_width);
        }
        table.prev_col = here.column;
        table.prev_row = here.row;

        show_key_bar(screen, table_key_bar(table));
        const key_code key = edit_cell(table);
        // Cleared before the key is acted on, so a message raised by this key stays up during the
        // next edit.
        if (table.message_shown) {
            clear_table_message(screen);
            table.message_shown = false;
        }

        if (key == KEY_ESC) {
            reverse_cell(screen, here);
            return;
        }
        act_on_key(table, key);
        // Starts from the position taken before the edit, so changes made to cur_col or cur_row in
        // the meantime are overwritten.
        const Cursor next = moved_cursor(here, key, table.last_alphabet);
        table.cur_col = next.column;
        table.cur_row = next.row;
        if (next != here) reverse_cell(screen, here);
    }
}

}  // namespace zukcfg::fonttable
