// What each cell of the font assignment table shows, and the number texts
// its two numeric cells are edited in.
#pragma once

#include <string>
#include <string_view>

#include "screen/field_editor.h"
#include "shell/config_image.h"

namespace zukcfg::fonttable {

// The value as "%-Nd" lays it out: left-justified, padded with blanks.
std::string left_justified(int value, int width);

// A number text as the cells read it: leading blanks skipped, then the
// digits up to the first other character; no digits read as 0.
int read_decimal(std::string_view text);

// Alphabet numbers are stored 0-based and shown one higher, in two
// character places; a damaged number that does not fit them shows this
// instead, in the cell and in the edit buffer.
inline constexpr std::string_view number_placeholder = "??";
constexpr bool number_fits(int stored_number) {
    return stored_number >= -1 && stored_number <= 98;
}
// The two characters the number cell is edited in.
std::string number_edit_text(int stored_number);
std::string number_cell_text(int stored_number);
std::string spacing_cell_text(int spacing);

// The text fields behind rows 0, 5..13 for an alphabet; rows 8..13 are
// the working copies of the selected printer's fonts.
bool is_text_row(int row);
shell::TextField text_field_of(int row, int alphabet);

// How a text row is typed: the names, screen fonts, key maps and printer
// fonts (rows 0, 5..13) as file names of at most 8 characters, the PFT
// Directory (row 15) as a path of at most 64.
struct TextEntry {
    int width;
    screen::char_rule rule;
};
TextEntry text_entry_of(int row);

// The value of an alphabet's cell in rows 0..13, as drawn.
std::string alphabet_cell_text(const shell::ConfigImage& image, int row,
                               int alphabet);
// The Printer row: the name of the printer, or the placeholder for a
// printer the list does not have.
std::string_view printer_name_text(int printer);
std::string_view pft_directory_text(const shell::ConfigImage& image);

}  // namespace zukcfg::fonttable
