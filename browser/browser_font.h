// The page's font: a glyph of 8x16 pixels for each of the 256 bytes of
// code page 437, drawn for this program (the letters, digits and signs by
// hand, the accented letters from their letter and accent, the line pieces,
// blocks and shades by rule), so the page needs no font from anywhere.
#pragma once

#include <array>
#include <cstdint>

namespace zukcfg::browser {

inline constexpr int glyph_width = 8;
inline constexpr int glyph_height = 16;

// One byte a pixel row, top row first; bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, glyph_height>;

const std::array<Glyph, 256>& page_font();

}  // namespace zukcfg::browser
