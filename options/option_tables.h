// The layout of the two option screens: one row per item with its label
// row, the place and width of its value and its choice list, the labels,
// and the palette register values of the sixteen colours. The screens are
// loops over these rows; nothing particular to one item lives in code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/palette.h"
#include "options/choice_lists.h"

namespace zukcfg::options {

struct option_field {
    std::uint8_t label_row;
    std::uint8_t value_column;
    std::uint8_t value_row;
    std::int16_t max_index;    // 0 for the text item
    std::int16_t field_width;  // highlight width; edit width of the text item
    choice_list choices;       // empty for the text item
    bool is_text;
};

// Rows 0..9 are the General Configuration items, rows 10..18 the colour
// items. The colour rows' field_width and is_text are read by nothing.
inline constexpr std::array<option_field, 19> option_field_table = {{
    {5, 10, 6, 0, 64, {}, true},
    {8, 60, 8, 2, 7, screen_columns_list, false},
    {10, 60, 10, 1, 2, startup_column_list, false},
    {12, 60, 12, 1, 3, disk_change_list, false},
    {14, 60, 14, 4, 1, alphabet_count_list, false},
    {16, 60, 16, 10, 17, printer_names, false},
    {18, 60, 18, 2, 4, port_list, false},
    {20, 60, 20, 1, 3, beep_list, false},
    {22, 60, 22, 1, 3, insert_mode_list, false},
    {24, 60, 24, 1, 8, paper_size_list, false},
    {5, 60, 5, 6, 7, cga_color_names, false},
    {10, 60, 10, 14, 14, color_names, false},
    {12, 60, 12, 14, 14, color_names, false},
    {14, 60, 14, 14, 14, color_names, false},
    {16, 60, 16, 14, 14, color_names, false},
    {18, 60, 18, 14, 14, color_names, false},
    {20, 60, 20, 14, 14, color_names, false},
    {22, 60, 22, 14, 14, color_names, false},
    {24, 60, 24, 15, 14, background_color_names, false},
}};

inline constexpr int general_item_count = 10;
inline constexpr int color_item_count = 9;
inline constexpr int first_color_row = general_item_count;

inline constexpr const option_field& general_field(int item) {
    return option_field_table[static_cast<std::size_t>(item)];
}
inline constexpr const option_field& color_field(int item) {
    return option_field_table[static_cast<std::size_t>(first_color_row + item)];
}

inline constexpr std::array<std::string_view, general_item_count> general_labels = {
    "Directory for Screen Fonts, Control Fonts, Key Maps and Help file :",
    "Screen Columns :",
    "Startup Column Mode :",
    "Pause for Disk Change When Loading Fonts? :",
    "Number of Alphabets :",
    "Printer / Printer Fonts :",
    "Printer Port :",
    "Beep on Invalid Keystrokes? :",
    "Default Insert Mode :",
    "Printer Paper Size :",
};

inline constexpr std::array<std::string_view, color_item_count> color_labels = {
    "CGA Color :",
    "Text :",
    "Command Window :",
    "Lines and Boxes : ",
    "Help Text :",
    "Status Line : ",
    "Error Messages : ",
    "Print Preview : ",
    "Background Color :",
};

// The palette register value that shows each colour number: the palette
// the BIOS loads for the 16-colour text modes, which the emulated adapter
// starts with too.
inline constexpr std::array<std::uint8_t, 16> default_palette = {
    0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
static_assert(default_palette == console::bios_default_palette);

// A list row whose max_index ran past its list would let a step index
// outside it.
constexpr bool max_indexes_fit_their_lists() {
    for (const option_field& field : option_field_table) {
        const auto expected = field.is_text ? 0 : field.choices.size() - 1;
        if (static_cast<std::size_t>(field.max_index) != expected) return false;
    }
    return true;
}
static_assert(max_indexes_fit_their_lists());

}  // namespace zukcfg::options
