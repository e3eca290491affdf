// The font assignment table's rows as settings: the label each row is
// shown under, the field behind it and how its texts are typed. The table
// draws them where fonttable/layout.h places them; zukcnf names and shows
// the same settings by them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "record/char_rules.h"
#include "record/config_image.h"

namespace zukcfg::record {

namespace table_row {
inline constexpr int name = 0;
inline constexpr int number = 1;
inline constexpr int spacing = 2;
inline constexpr int justify = 3;
inline constexpr int direction = 4;
inline constexpr int font_40col = 5;
inline constexpr int font_80col = 6;
inline constexpr int keymap_file = 7;
inline constexpr int first_printer_font = 8;
// The last row with one cell per alphabet.
inline constexpr int last_printer_font = 13;
inline constexpr int printer = 14;
inline constexpr int pft_directory = 15;
inline constexpr int count = 16;
}  // namespace table_row

inline constexpr std::array<std::string_view, table_row::count> table_row_labels = {
    "Alphabet",       "Alphabet #",     "Char Spacing",    "Char Justify",
    "Direction",      "40 Col Font",    "80 Col Font",     "Kbd Map File",
    "Printer Font 1", "Printer Font 2", "Printer Font 3",  "Printer Font 4",
    "Printer Font 5", "Printer Font 6", "Printer       :", "PFT Directory :",
};

// The characters of a name (alphabet, fonts, key map) and of a printer
// font directory: their fields less the terminator.
inline constexpr std::size_t font_name_length = layout::font_name_size - 1;
inline constexpr std::size_t directory_length = layout::directory_copy_size - 1;

// The text fields behind rows 0, 5..13 for an alphabet; rows 8..13 are
// the working copies of the selected printer's fonts.
bool is_text_row(int row);
TextField text_field_of(int row, int alphabet);

// How a text row is typed: the names, screen fonts, key maps and printer
// fonts (rows 0, 5..13) as file names of at most 8 characters, the PFT
// Directory (row 15) as a path of at most 64.
struct TextEntry {
    int width;
    char_rule rule;
};
TextEntry text_entry_of(int row);

}  // namespace zukcfg::record
