// Which setting of the general block each General Configuration item
// edits: item 0 the font directory, typed as a path; items 1..7 the words
// at 63 + 2i, items 8 and 9 the bytes at 89 + i, each an index into its
// option row's choices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "options/option_tables.h"
#include "screen/field_editor.h"
#include "shell/config_image.h"

namespace zukcfg::options {

inline constexpr int font_directory_item = 0;
inline constexpr int last_word_item = 7;
inline constexpr int last_general_item = general_item_count - 1;

inline constexpr screen::char_rule font_directory_rule = screen::path_rule;
// The field holds the text and its terminator: as long as the edit field.
inline constexpr std::size_t font_directory_length =
    static_cast<std::size_t>(general_field(font_directory_item).field_width);
static_assert(font_directory_length + 1 == shell::general::font_directory.size);

constexpr shell::WordField word_setting(int item) {
    return {shell::general::at(static_cast<std::size_t>(63 + 2 * item))};
}
constexpr shell::ByteField byte_setting(int item) {
    return {shell::general::at(static_cast<std::size_t>(89 + item))};
}
static_assert(word_setting(1).offset == shell::general::screen_columns.offset);
static_assert(word_setting(last_word_item).offset ==
              shell::general::beep_on_invalid_key.offset);
static_assert(byte_setting(8).offset == shell::general::insert_mode.offset);
static_assert(byte_setting(last_general_item).offset == shell::general::paper_size.offset);

// The file offset of a list item's setting (items 1..9).
constexpr std::size_t setting_offset(int item) {
    return item <= last_word_item ? word_setting(item).offset : byte_setting(item).offset;
}

// A list item's stored value, read and written in its own width.
inline int stored_value(const shell::ConfigImage& image, int item) {
    return item <= last_word_item ? image.word(word_setting(item))
                                  : image.byte(byte_setting(item));
}

inline void store_value(shell::ConfigImage& image, int item, int value) {
    if (item <= last_word_item) {
        image.set_word(word_setting(item), static_cast<std::int16_t>(value));
    } else {
        image.set_byte(byte_setting(item), static_cast<std::uint8_t>(value));
    }
}

// The font directory as the screen shows it: a damaged text without its
// terminator shows its first 64 characters.
inline std::string_view font_directory_text(const shell::ConfigImage& image) {
    return image.text_view(shell::general::font_directory, font_directory_length);
}

}  // namespace zukcfg::options
