// A code point as UTF-8, for what goes to a terminal in a UTF-8 locale.
#pragma once

#include <cstddef>
#include <string>

namespace zukcfg::terminal {

// The bounds are those of append_utf8 and have to change with them, or a length reckoned here
// would not match the bytes appended.
[[nodiscard]] constexpr std::size_t utf8_length(char32_t code) {
    if (code < 0x80) return 1;
    if (code < 0x800) return 2;
    if (code < 0x10000) return 3;
    return 4;
}

// The lead byte holds the top bits and each following byte six more. U+00E9 takes two: 0xC0 | 3 is
// 0xC3, and 0x80 | 0x29 is 0xA9.
inline void append_utf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace zukcfg::terminal
