// The layout of the two option screens: one row per item with its label
// row, the place and width of its value and its choice list. The labels and
// lists are the record's (record/general_items.h). The screens are loops
// over these rows; nothing particular to one item lives in code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "record/choice_lists.h"
#include "record/general_items.h"

namespace zukcfg::options {

using record::choice_list;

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
    {5, 10, 6, 0, 64, record::general_choices[0], true},
    {8, 60, 8, 2, 7, record::general_choices[1], false},
    {10, 60, 10, 1, 2, record::general_choices[2], false},
    {12, 60, 12, 1, 3, record::general_choices[3], false},
    {14, 60, 14, 4, 1, record::general_choices[4], false},
    {16, 60, 16, 10, 17, record::general_choices[5], false},
    {18, 60, 18, 2, 4, record::general_choices[6], false},
    {20, 60, 20, 1, 3, record::general_choices[7], false},
    {22, 60, 22, 1, 3, record::general_choices[8], false},
    {24, 60, 24, 1, 8, record::general_choices[9], false},
    {5, 60, 5, 6, 7, record::color_choices[0], false},
    {10, 60, 10, 14, 14, record::color_choices[1], false},
    {12, 60, 12, 14, 14, record::color_choices[2], false},
    {14, 60, 14, 14, 14, record::color_choices[3], false},
    {16, 60, 16, 14, 14, record::color_choices[4], false},
    {18, 60, 18, 14, 14, record::color_choices[5], false},
    {20, 60, 20, 14, 14, record::color_choices[6], false},
    {22, 60, 22, 14, 14, record::color_choices[7], false},
    {24, 60, 24, 15, 14, record::color_choices[8], false},
}};

inline constexpr int first_color_row = record::general_item_count;

inline constexpr const option_field& general_field(int item) {
    return option_field_table[static_cast<std::size_t>(item)];
}
inline constexpr const option_field& color_field(int item) {
    return option_field_table[static_cast<std::size_t>(first_color_row + item)];
}

// The font directory is edited in a field as long as its text.
static_assert(general_field(record::font_directory_item).field_width ==
              static_cast<int>(record::font_directory_length));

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
