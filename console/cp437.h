// Code page 437: the glyph the PC shows for each of the 256 byte values,
// as Unicode and as a stand-in for terminals without Unicode. Every byte is
// a glyph, the control codes included: a cell never sends a control
// character to the terminal.
#pragma once

#include <cstdint>
#include <optional>

namespace zukcfg::console {

struct Cp437Glyph {
    char32_t unicode;
    // The nearest printable ASCII character, or, where line_drawing is set,
    // the VT100 alternate-character-set letter of the line piece (curses'
    // ACS_ code), which the renderer replaces by ASCII where the terminal
    // has no such set.
    char ascii;
    bool line_drawing;
};

Cp437Glyph cp437_glyph(std::uint8_t byte);

// The byte 128..255 that shows a character, if code page 437 has it there.
std::optional<std::uint8_t> cp437_byte_of(char32_t character);

}  // namespace zukcfg::console
