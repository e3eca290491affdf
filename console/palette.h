// The EGA/VGA palette registers: which of the 64 EGA colours each of the
// 16 attribute colours shows.
#pragma once

#include <array>
#include <cstdint>

namespace zukcfg::console {

// The registers as the BIOS loads them for the 16-colour text modes:
// colour 6 is brown (20), colours 8..15 are the bright set (56..63).
inline constexpr std::array<std::uint8_t, 16> bios_default_palette = {
    0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The attribute colour (0..15) nearest to a 6-bit EGA colour value
// (bits rgbRGB: lower case the one-third intensities). The values of the
// default palette map back to their own colour.
int color_of_palette_value(std::uint8_t value);

}  // namespace zukcfg::console
