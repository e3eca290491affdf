// The one-line field editor behind every free-text entry.
//
// It edits a NUL-terminated text in place, in a field of fixed width at a
// fixed position, and returns the key that ended the edit. Cursor keys that
// cannot move any further end it (the screens move between fields with
// them). It never draws the field: the caller has drawn it, in whatever
// attribute, and the editor writes only what changes, characters only.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "screen/keys.h"
#include "screen/screen.h"

namespace zukcfg::screen {

// A list of character codes ended by 0. A first word of 1 means digits and
// the blank only; otherwise the list names the refused characters.
using char_rule = std::span<const std::int16_t>;

inline constexpr std::array<std::int16_t, 10> file_name_rule = {
    '"', '*', '/', ':', ';', '<', '>', '?', '\\', 0};
inline constexpr std::array<std::int16_t, 8> path_rule = {
    '"', '*', '/', ';', '<', '>', '?', 0};
inline constexpr std::array<std::int16_t, 2> digits_rule = {1, 0};

// Whether the rule lets the character (32..127) into a field.
bool accepts(char_rule rule, int ch);

// buffer holds the text and must be at least width + 1 bytes; width is
// 1..255. Trailing blanks are removed when the edit ends. A text that runs
// past the width, or stray bytes behind its terminator, are left as they
// are until the text is changed; the editor works on the first width
// characters and never writes outside width + 1 bytes.
key_code edit_field(Screen& screen, std::span<char> buffer, int column,
                    int row, int width, char_rule rule);

}  // namespace zukcfg::screen
