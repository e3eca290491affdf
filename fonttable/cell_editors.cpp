/*
 * Runs the editor that belongs to the row under the table's cursor and hands back the key that
 * ended it. edit_cell() chooses by row: numbers are edited in a local buffer and stored when
 * accepted, list choices are stored as an index, and text is edited in place in the record.
 * Justify and spacing share one byte per alphabet, so each of their editors must keep the other's
 * bits when it stores.
 */
#include "fonttable/cell_editors.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "fonttable/cell_text.h"
#include "fonttable/columns.h"
#include "fonttable/drawing.h"
#include "options/list_selector.h"
#include "record/choice_lists.h"
#include "record/number_rules.h"
#include "record/table_rows.h"
#include "record/value_text.h"
#include "screen/field_editor.h"
#include "screen/keys.h"

namespace zukcfg::fonttable {
namespace {

using namespace record;
using screen::key_code;

key_code edit_justify(FontTable& table, ScreenPoint cell) {
    ConfigImage& image = table.session.config_image;
    const ByteField field = general::spacing_justify(table.cur_col);
    const std::uint8_t byte = image.byte(field);
    const options::Selection chosen = options::select_from_list(
        table.session.screen, justify_names, justify_of(byte), 1, cell.column, cell.row);
    // Only the justify bit is replaced; the spacing in the remaining bits is carried over from the
    // byte read above. List index 1 becomes 0x80, index 0 leaves the bit clear.
    image.set_byte(field,
                   static_cast<std::uint8_t>((byte & ~justify_off_bit) | (chosen.index << 7)));
    return chosen.key;
}

key_code edit_direction(FontTable& table, ScreenPoint cell) {
    ConfigImage& image = table.session.config_image;
    const WordField field = alphabet::direction(table.cur_col);
    // A damaged direction stays as it is unless the user steps it.
    const options::Selection chosen = options::select_from_list(
        table.session.screen, direction_names, image.word(field), 1, cell.column, cell.row);
    // Stored whichever key ended the selection. The direction has a word to itself, so there are
    // no neighbouring bits to keep.
    image.set_word(field, static_cast<std::int16_t>(chosen.index));
    return chosen.key;
}

// The span lies in the record itself, so typing changes the record directly and there is no store
// step afterwards.
key_code edit_text(FontTable& table, std::span<char> text, ScreenPoint cell, TextEntry entry) {
    return screen::edit_field(table.session.screen, text, cell.column, cell.row, entry.width,
                              entry.rule);
}

}  // namespace

key_code edit_spacing(FontTable& table, ScreenPoint cell) {
    session::Session& session = table.session;
    const ByteField field = general::spacing_justify(table.cur_col);
    // One place more than the digits, zero-filled, so that the text read_decimal() gets is
    // terminated even when all digits are used.
    std::array<char, spacing_digits + 1> buffer{};
    const std::string shown = spacing_text(spacing_of(session.config_image.byte(field)));
    std::copy(shown.begin(), shown.end(), buffer.begin());
    for (;;) {
        const key_code key =
            screen::edit_field(session.screen, buffer, cell.column + number_field_offset, cell.row,
                               spacing_digits, digits_rule);
        const int spacing = read_decimal(buffer.data());
        // Redrawn from the number just read, before the range check, so the cell shows that number
        // even when it is refused.
        put_text_at(session.screen, cell, spacing_cell_text(spacing));
        if (spacing_in_range(spacing)) {
            // The justify bit is taken from the record again and joined with the new spacing;
            // storing the spacing alone would reset the alphabet's justify setting.
            const std::uint8_t justify = session.config_image.byte(field) & justify_off_bit;
            session.config_image.set_byte(field, static_cast<std::uint8_t>(justify | spacing));
            clear_table_message(session.screen);
            return key;
        }
        // Nothing has been stored yet, and the buffer keeps the refused digits, so the next pass
        // edits them again. This holds for whichever key ended the edit, column keys included.
        show_table_message(session.screen, MESSAGE_SPACING_RANGE);
    }
}

key_code edit_cell(FontTable& table) {
    ConfigImage& image = table.session.config_image;
    const ScreenPoint cell = cell_position(table.cur_col, table.cur_row);
    switch (table.cur_row) {
        case table_row::number: return edit_alphabet_number(table, cell);
        case table_row::spacing: return edit_spacing(table, cell);
        case table_row::justify: return edit_justify(table, cell);
        case table_row::direction: return edit_direction(table, cell);
        // This row has no text to edit here; it only waits for a key, which the caller gets like
        // that of an editor.
        case table_row::printer: return screen::wait_key(table.session.screen);
        case table_row::pft_directory:
            // The 66th byte of the directory is never written.
            return edit_text(table, image.text(pft_directory).first(layout::directory_copy_size),
                             cell, text_entry_of(table.cur_row));
        // The rows not named above are plain text, and their field depends on both the row and the
        // alphabet.
        default:
            return edit_text(table, image.text(text_field_of(table.cur_row, table.cur_col)), cell,
                             text_entry_of(table.cur_row));
    }
}

}  // namespace zukcfg::fonttable
