// The items of the two option screens as settings: the label each is shown
// under, the setting it edits and the list its value is chosen from.
// General Configuration item 0 is the font directory, typed as a path;
// items 1..7 are the words at 63 + 2i, items 8 and 9 the bytes at 89 + i.
// Colour Selection item j is the word general::color(j). The screens and
// zukcnf both read these rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record/char_rules.h"
#include "record/choice_lists.h"
#include "record/config_image.h"

namespace zukcfg::record {

inline constexpr int general_item_count = 10;
inline constexpr int color_item_count = 9;

inline constexpr int font_directory_item = 0;
inline constexpr int last_word_item = 7;
inline constexpr int last_general_item = general_item_count - 1;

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
    "CGA Color :",        "Text :",           "Command Window :",
    "Lines and Boxes : ", "Help Text :",      "Status Line : ",
    "Error Messages : ",  "Print Preview : ", "Background Color :",
};

// By item; the font directory has none.
inline constexpr std::array<choice_list, general_item_count> general_choices = {{
    {},
    screen_columns_list,
    startup_column_list,
    disk_change_list,
    alphabet_count_list,
    printer_names,
    port_list,
    beep_list,
    insert_mode_list,
    paper_size_list,
}};

inline constexpr std::array<choice_list, color_item_count> color_choices = {{
    cga_color_names,
    color_names,
    color_names,
    color_names,
    color_names,
    color_names,
    color_names,
    color_names,
    background_color_names,
}};

inline constexpr char_rule font_directory_rule = path_rule;
// The characters of the font directory: the field less its terminator.
inline constexpr std::size_t font_directory_length = general::font_directory.size - 1;

constexpr WordField word_setting(int item) {
    return {general::at(63 + 2 * static_cast<std::size_t>(item))};
}
constexpr ByteField byte_setting(int item) {
    return {general::at(89 + static_cast<std::size_t>(item))};
}
static_assert(word_setting(1).offset == general::screen_columns.offset);
static_assert(word_setting(last_word_item).offset == general::beep_on_invalid_key.offset);
static_assert(byte_setting(8).offset == general::insert_mode.offset);
static_assert(byte_setting(last_general_item).offset == general::paper_size.offset);

// The file offset of a list item's setting (items 1..9).
constexpr std::size_t setting_offset(int item) {
    return item <= last_word_item ? word_setting(item).offset : byte_setting(item).offset;
}

// A list item's stored value, read and written in its own width.
inline int stored_value(const ConfigImage& image, int item) {
    return item <= last_word_item ? image.word(word_setting(item)) : image.byte(byte_setting(item));
}

inline void store_value(ConfigImage& image, int item, int value) {
    if (item <= last_word_item) {
        image.set_word(word_setting(item), static_cast<std::int16_t>(value));
    } else {
        image.set_byte(byte_setting(item), static_cast<std::uint8_t>(value));
    }
}

// The font directory as the screen shows it: a damaged text without its
// terminator shows its first 64 characters.
inline std::string_view font_directory_text(const ConfigImage& image) {
    return image.text_view(general::font_directory, font_directory_length);
}

}  // namespace zukcfg::record
