#include "fonttable/cell_editors.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "fonttable/cell_text.h"
#include "fonttable/columns.h"
#include "fonttable/drawing.h"
#include "fonttable/number_rules.h"
#include "options/choice_lists.h"
#include "options/list_selector.h"
#include "screen/field_editor.h"
#include "screen/keys.h"

namespace zukcfg::fonttable {
namespace {

using namespace shell;

constexpr int spacing_digits = 3;

void edit_justify(FontTable& table, ScreenPoint cell) {
    ConfigImage& image = table.session.config_image;
    const ByteField field = general::spacing_justify(table.cur_col);
    const std::uint8_t byte = image.byte(field);
    const int chosen = options::select_from_list(table.session, options::justify_names,
                                                 justify_of(byte), 1, cell.column, cell.row);
    image.set_byte(field, static_cast<std::uint8_t>((byte & ~justify_off_bit) | (chosen << 7)));
}

void edit_direction(FontTable& table, ScreenPoint cell) {
    ConfigImage& image = table.session.config_image;
    const WordField field = alphabet::direction(table.cur_col);
    // A damaged direction stays as it is unless the user steps it.
    const int chosen = options::select_from_list(table.session, options::direction_names,
                                                 image.word(field), 1, cell.column, cell.row);
    image.set_word(field, static_cast<std::int16_t>(chosen));
}

void edit_text(FontTable& table, std::span<char> text, ScreenPoint cell, TextEntry entry) {
    table.session.last_key = screen::edit_field(table.session.screen, text, cell.column,
                                                cell.row, entry.width, entry.rule);
}

}  // namespace

void edit_spacing(FontTable& table, ScreenPoint cell) {
    Session& session = table.session;
    const ByteField field = general::spacing_justify(table.cur_col);
    std::array<char, spacing_digits + 1> buffer{};
    const std::string shown = left_justified(spacing_of(session.config_image.byte(field)), spacing_digits);
    std::copy(shown.begin(), shown.end(), buffer.begin());
    for (;;) {
        session.last_key = screen::edit_field(session.screen, buffer,
                                              cell.column + number_field_offset, cell.row,
                                              spacing_digits, screen::digits_rule);
        const int spacing = read_decimal(buffer.data());
        put_text_at(session.screen, cell, spacing_cell_text(spacing));
        if (spacing_in_range(spacing)) {
            const std::uint8_t justify = session.config_image.byte(field) & justify_off_bit;
            session.config_image.set_byte(field, static_cast<std::uint8_t>(justify | spacing));
            clear_table_message(session.screen);
            return;
        }
        show_table_message(session.screen, MESSAGE_SPACING_RANGE);
    }
}

void edit_cell(FontTable& table) {
    ConfigImage& image = table.session.config_image;
    const ScreenPoint cell = cell_position(table.cur_row, table.cur_col);
    switch (table.cur_row) {
        case table_row::number: edit_alphabet_number(table, cell); break;
        case table_row::spacing: edit_spacing(table, cell); break;
        case table_row::justify: edit_justify(table, cell); break;
        case table_row::direction: edit_direction(table, cell); break;
        case table_row::printer:
            table.session.last_key = screen::wait_key(table.session.screen);
            break;
        case table_row::pft_directory:
            // The 66th byte of the directory is never written.
            edit_text(table, image.text(pft_directory).first(layout::directory_copy_size),
                      cell, text_entry_of(table.cur_row));
            break;
        default:
            edit_text(table, image.text(text_field_of(table.cur_row, table.cur_col)), cell,
                      text_entry_of(table.cur_row));
            break;
    }
}

}  // namespace zukcfg::fonttable
