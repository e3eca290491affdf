// Where everything of the font assignment table stands on the screen: the
// sixteen table rows, the frame pieces, the fixed texts and the messages.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "record/number_rules.h"
#include "record/table_rows.h"

namespace zukcfg::fonttable {

namespace table_row = record::table_row;

struct TableRow {
    // Rows 0..13: the first alphabet's value column (the others follow
    // column_pitch apart); rows 14 and 15: the value's own column.
    std::uint8_t value_column;
    std::uint8_t screen_row;
    std::uint8_t label_column;
    // How many cells the cursor highlight covers on this row.
    std::uint8_t cell_width;
};

// Indexed by the table row the cursor is on (record/table_rows.h); each row
// is drawn with its label, record::table_row_labels.
inline constexpr std::array<TableRow, table_row::count> font_table_layout = {{
    {26, 6, 9, 8},
    {26, 7, 9, 8},
    {26, 8, 9, 8},
    {26, 9, 9, 8},
    {26, 10, 9, 8},
    {26, 11, 9, 8},
    {26, 12, 9, 8},
    {26, 13, 9, 8},
    {26, 14, 9, 8},
    {26, 15, 9, 8},
    {26, 16, 9, 8},
    {26, 17, 9, 8},
    {26, 18, 9, 8},
    {26, 19, 9, 8},
    {16, 22, 0, 17},
    {16, 23, 0, 64},
}};

// Eight value cells and one frame bar per alphabet column.
inline constexpr int column_pitch = 9;
inline constexpr int alphabet_cell_width = 8;
// The two numeric cells show and edit their number this far into the cell.
inline constexpr int number_field_offset = 3;
// A text row's cells show the whole text.
static_assert(alphabet_cell_width == record::font_name_length);
static_assert(font_table_layout[table_row::pft_directory].cell_width == record::directory_length);

// A place on the screen, (column, row) as every position is given.
struct ScreenPoint {
    int column;
    int row;
};

// The first cell of an alphabet's value in a row; rows 14 and 15 have one
// cell whatever the alphabet.
constexpr ScreenPoint cell_position(int alphabet, int row) {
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
inline constexpr int last_grid_row = font_table_layout[table_row::last_printer_font].screen_row;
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
// Between the title and the help line, blank whatever the table shows.
inline constexpr int spare_row = 1;

// The message line: row 24 from column 21, as wide as the longest message.
inline constexpr ScreenPoint message_position = {21, 24};
inline constexpr int message_width = 42;

// By kind 1..5; the number rules' own messages among them.
inline constexpr std::array<std::string_view, 5> table_messages = {
    record::message_of(record::NumberProblemKind::duplicate_number),
    record::message_of(record::NumberProblemKind::number_range),
    "     You have already marked a column!",
    "    You cannot exchange a marked column!",
    record::message_of(record::NumberProblemKind::spacing_range),
};
static_assert(std::all_of(table_messages.begin(), table_messages.end(),
                          [](std::string_view text) { return text.size() <= message_width; }));
inline constexpr int MESSAGE_DUPLICATE_NUMBER = 1;
inline constexpr int MESSAGE_NUMBER_RANGE = 2;
inline constexpr int MESSAGE_ALREADY_MARKED = 3;
inline constexpr int MESSAGE_EXCHANGE_MARKED = 4;
inline constexpr int MESSAGE_SPACING_RANGE = 5;

}  // namespace zukcfg::fonttable
