/*
 * Maps a row of the table to the image field behind it and to the length and characters its entry
 * takes. Callers must pass a row that holds text, which is_text_row tells.
 */
#include "record/table_rows.h"

#include <cassert>

namespace zukcfg::record {

bool is_text_row(int row) {
    return row == table_row::name ||
           (row >= table_row::font_40col && row <= table_row::last_printer_font);
}

TextField text_field_of(int row, int alphabet) {
    assert(is_text_row(row));
    switch (row) {
        case table_row::name: return alphabet::name(alphabet);
        case table_row::font_40col: return alphabet::font_40col(alphabet);
        case table_row::font_80col: return alphabet::font_80col(alphabet);
        case table_row::keymap_file: return alphabet::keymap_file(alphabet);
        // The remaining rows are printer fonts, counted from 0 at first_printer_font.
        default: return alphabet::printer_font(alphabet, row - table_row::first_printer_font);
    }
}

TextEntry text_entry_of(int row) {
    // The directory row is accepted here though is_text_row denies it: it belongs to no single
    // alphabet.
    assert(is_text_row(row) || row == table_row::pft_directory);
    if (row == table_row::pft_directory) {
        return {static_cast<int>(directory_length), path_rule};
    }
    return {static_cast<int>(font_name_length), file_name_rule};
}

}  // namespace zukcfg::record
