// Where everything of the font assignment table stands on the screen: the
// sixteen table rows, the frame pieces, the fixed texts and the messages.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace zukcfg::fonttable {

struct TableRow {
    // Rows 0..13: the first alphabet's value column (the others follow
    // column_pitch apart); rows 14 and 15: the value's own column.
    std::uint8_t value_column;
    std::uint8_t screen_row;
    std::uint8_t label_column;
    // How many cells the cursor highlight covers on this row.
    std::uint8_t cell_width;
    std::string_view label;
};

// Indexed by the table row the cursor is on.
inline constexpr std::array<TableRow, 16> font_table_layout = {{
    {26, 6, 9, 8, "Alphabet"},
    {26, 7, 9, 8, "Alphabet #"},
    {26, 8, 9, 8, "Char Spacing"},
    {26, 9, 9, 8, "Char Justify"},
    {26, 10, 9, 8, "Direction"},
    {26, 11, 9, 8, "40 Col Font"},
    {26, 12, 9, 8, "80 Col Font"},
    {26, 13, 9, 8, "Kbd Map File"},
    {26, 14, 9, 8, "Printer Font 1"},
    {26, 15, 9, 8, "Printer Font 2"},
    {26, 16, 9, 8, "Printer Font 3"},
    {26, 17, 9, 8, "Printer Font 4"},
    {26, 18, 9, 8, "Printer Font 5"},
    {26, 19, 9, 8, "Printer Font 6"},
    {16, 22, 0, 17, "Printer       :"},
    {16, 23, 0, 64, "PFT Directory :"},
}};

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

// Eight value cells and one frame bar per alphabet column.
inline constexpr int column_pitch = 9;
inline constexpr int alphabet_cell_width = 8;
// The two numeric cells show and edit their number this far into the cell.
inline constexpr int number_field_offset = 3;

struct ScreenPoint {
    int column;
    int row;
};

// The first cell of a row's value for an alphabet; rows 14 and 15 have one
// cell whatever the alphabet.
constexpr ScreenPoint cell_position(int row, int alphabet) {
    const TableRow& layout = font_table_layout[static_cast<std::size_t>(row)];
    const int shift = row <= table_row::last_printer_font ? column_pitch * alphabet : 0;
    return {layout.value_column + shift, layout.screen_row};
}

// The frame bar left of an alphabet's cells; alphabet n + 1's bar closes
// the frame on the right.
constexpr int bar_column(int alphabet) {
    return font_table_layout[0].value_column - 1 + column_pitch * alphabet;
}

inline constexpr int first_grid_row = font_table_layout[table_row::name].screen_row;
inline constexpr int last_grid_row =
    font_table_layout[table_row::last_printer_font].screen_row;
inline constexpr int column_heads_row = first_grid_row - 2;
inline constexpr int top_frame_row = first_grid_row - 1;
inline constexpr int bottom_frame_row = last_grid_row + 1;
// The column head "F1".."F5" stands this far right of the bar.
inline constexpr int column_head_offset = 4;

// Code page 437 double-line pieces. Each column's top and bottom piece
// starts at its bar; the next column's piece covers the last character.
inline constexpr std::string_view frame_top_first = "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB";
inline constexpr std::string_view frame_top_other = "\xCB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB";
inline constexpr std::string_view frame_bar = "\xBA";
inline constexpr std::string_view frame_bottom_first = "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC";
inline constexpr std::string_view frame_bottom_other = "\xCA\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC";

inline constexpr ScreenPoint title_position = {26, 0};
inline constexpr std::string_view title_text = "ZUK 3.2 Font Assignment Table";
inline constexpr ScreenPoint help_position = {0, 2};
inline constexpr std::string_view help_text =
    "Use +, -, and Arrow Keys to select and edit options. ESC to return to Main Menu.";
inline constexpr std::string_view file_label = "File: ";

// The message line: row 24 from column 21, as wide as the longest message.
inline constexpr ScreenPoint message_position = {21, 24};
inline constexpr int message_width = 42;

// By kind 1..5.
inline constexpr std::array<std::string_view, 5> table_messages = {
    "  Each alphabet must have a unique number!",
    "   Alphabet numbers are between 1 and 16 ",
    "     You have already marked a column!",
    "    You cannot exchange a marked column!",
    "   Spacing numbers are between 0 and 127!",
};
static_assert(std::all_of(table_messages.begin(), table_messages.end(), [](std::string_view text) {
    return text.size() <= message_width;
}));
inline constexpr int MESSAGE_DUPLICATE_NUMBER = 1;
inline constexpr int MESSAGE_NUMBER_RANGE = 2;
inline constexpr int MESSAGE_ALREADY_MARKED = 3;
inline constexpr int MESSAGE_EXCHANGE_MARKED = 4;
inline constexpr int MESSAGE_SPACING_RANGE = 5;

}  // namespace zukcfg::fonttable
