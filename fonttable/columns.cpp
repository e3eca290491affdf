/*
 * Edits alphabet numbers and reorders the alphabets by swapping their data in the record. The mark
 * lives in the table state as a flag and a column, with reversed cells on the screen to match, so
 * both must change together. An exchange swaps the entries and spacing bytes first, then redraws,
 * then swaps the printer sets' font rows, and last stores the working fonts for the selected
 * printer.
 */
#include "fonttable/columns.h"

#include <algorithm>
#include <array>
#include <vector>

#include "fonttable/cell_text.h"
#include "fonttable/drawing.h"
#include "fonttable/printer_sets.h"
#include "record/in_use.h"
#include "record/number_rules.h"
#include "record/value_text.h"
#include "record/working_copies.h"
#include "screen/field_editor.h"
#include "screen/video.h"

namespace zukcfg::fonttable {
namespace {

using namespace record;

// The keys that leave a number cell even while the numbers have a problem.
bool is_column_key(screen::key_code key) {
    return key == screen::KEY_RIGHT || key == screen::KEY_LEFT || key == screen::KEY_TAB;
}

// The message the shown numbers call for, or 0 when they are all right.
int number_message(const ConfigImage& image, int last_alphabet) {
    // Only the first problem found decides the message, so with several the next one shows after
    // the first is put right.
    const std::vector<NumberProblem> problems = number_problems(image, last_alphabet);
    if (problems.empty()) return 0;
    const bool duplicate = problems.front().kind == NumberProblemKind::duplicate_number;
    return duplicate ? MESSAGE_DUPLICATE_NUMBER : MESSAGE_NUMBER_RANGE;
}

// The reversal is its own inverse: marking and unmarking share it.
void reverse_column(screen::Screen& screen, int column) {
    for (int row = 0; row <= table_row::last_printer_font; ++row) {
        const ScreenPoint cell = cell_position(column, row);
        // reverse_cells() is given no position and works from the screen's cursor, so the cursor
        // is set anew for each row.
        screen::set_cursor(screen, cell.column, cell.row);
        screen::reverse_cells(screen, alphabet_cell_width);
    }
}

// Exchanges two equally long stretches of the record in place; they must not overlap.
void swap_bytes(ConfigImage& image, std::size_t first, std::size_t second, std::size_t size) {
    const auto a = image.bytes(first, size);
    std::swap_ranges(a.begin(), a.end(), image.bytes(second, size).begin());
}

// Also notes in the table state that a message stands. edit_alphabet_number() doesn't need that,
// as it clears the line itself before returning.
void show_column_message(FontTable& table, int kind) {
    show_table_message(table.session.screen, kind);
    table.message_shown = true;
}

}  // namespace

screen::key_code edit_alphabet_number(FontTable& table, ScreenPoint cell) {
    session::Session& session = table.session;
    ConfigImage& image = session.config_image;
    const WordField field = alphabet::number(table.cur_col);
    // A damaged number's placeholder is shown, not edited: the edit starts
    // from an empty text, and the digits typed take the placeholder's place.
    std::array<char, number_digits + 1> buffer{};
    if (number_fits(image.word(field))) {
        const std::string shown = number_text(image.word(field));
        std::copy(shown.begin(), shown.end(), buffer.begin());
    }
    screen::key_code key = screen::NO_KEY;
    for (;;) {
        // Asked again on each pass, because the pass before may have replaced the damaged number
        // with a typed one.
        const bool damaged = !number_fits(image.word(field));
        key = screen::edit_field(session.screen, buffer, cell.column + number_field_offset,
                                 cell.row, number_digits, digits_rule,
                                 damaged ? number_placeholder : std::string_view());
        // A damaged number nothing was typed for stays as it was stored.
        if (!damaged || buffer[0] != '\0') {
            // The record holds the number less one: typing 5 stores 4, and number_text() shows it
            // as 5 again. It is stored before the check, since number_message() looks at the
            // numbers in the record.
            image.set_word(field, static_cast<std::int16_t>(read_decimal(buffer.data()) - 1));
        }
        put_text_at(session.screen, cell, number_cell_text(image.word(field)));
        // Left without a check: to swap the numbers of two columns, one must for a moment
        // duplicate the other, and the user has to be able to reach the second cell.
        if (is_column_key(key)) break;
        const int problem = number_message(image, table.last_alphabet);
        if (problem == 0) break;
        show_table_message(session.screen, problem);
    }
    clear_table_message(session.screen);
    return key;
}

void mark_column(FontTable& table) {
    if (table.column_marked) {
        show_column_message(table, MESSAGE_ALREADY_MARKED);
        return;
    }
    // Rows up to the last printer font belong to an alphabet, so the cursor's column says which
    // one to mark.
    if (table.cur_row <= table_row::last_printer_font) {
        reverse_column(table.session.screen, table.cur_col);
        table.column_marked = true;
        table.marked_column = table.cur_col;
    } else if (table.cur_row == table_row::printer) {
        run_copy_mode(table);
    }
}

void unmark_column(FontTable& table) {
    if (!table.column_marked || table.cur_row == table_row::pft_directory) return;
    // Uses the column remembered when marking, as the cursor may have moved to another one since.
    reverse_column(table.session.screen, table.marked_column);
    table.column_marked = false;
}

void exchange_columns(FontTable& table) {
    if (!table.column_marked) return;
    const int current = table.cur_col;
    const int marked = table.marked_column;
    if (current == marked) {
        show_column_message(table, MESSAGE_EXCHANGE_MARKED);
        return;
    }
    ConfigImage& image = table.session.config_image;
    // The whole entry changes places, so the alphabet's number moves along with its name and fonts
    // and no new duplicate can arise.
    swap_bytes(image, alphabet::at(current, 0), alphabet::at(marked, 0),
               layout::alphabet_entry_size);
    // One byte holds both spacing and justify, so this moves the two together.
    swap_bytes(image, general::spacing_justify(current).offset,
               general::spacing_justify(marked).offset, 1);
    // Only characters are rewritten, so the reversed cells stay at the marked position while the
    // alphabet's data moves to the other column.
    redraw_alphabet_column(table.session, marked);
    redraw_alphabet_column(table.session, current);
    // Done for each printer, not just the selected one; otherwise the other printers' fonts would
    // stay at the old position and belong to the wrong alphabet.
    for (int printer = 0; printer <= last_printer_index; ++printer) {
        swap_bytes(image, printer_set::font_row(printer, current),
                   printer_set::font_row(printer, marked), layout::font_row_size);
    }
    // The exchanged working copies, edits not yet stored included, go over
    // the selected printer's rows just swapped.
    store_working_fonts(image, selected_printer(image), table.last_alphabet);
}

}  // namespace zukcfg::fonttable
