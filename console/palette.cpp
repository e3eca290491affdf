/*
 * Turns a 6-bit EGA colour value into the attribute colour that shows it best: an exact match in
 * the default palette is returned first, otherwise the entry with the smallest squared RGB
 * distance.
 */
#include "console/palette.h"

#include <limits>

namespace zukcfg::console {
namespace {

struct Rgb {
    int r, g, b;  // 0..3
};

// Bits 2/1/0 give two thirds of red/green/blue, bits 5/4/3 one third.
constexpr Rgb rgb_of(std::uint8_t value) {
    return {((value >> 2) & 1) * 2 + ((value >> 5) & 1),
            ((value >> 1) & 1) * 2 + ((value >> 4) & 1), (value & 1) * 2 + ((value >> 3) & 1)};
}

}  // namespace

int color_of_palette_value(std::uint8_t value) {
    value &= 0x3F;
    for (int color = 0; color < 16; ++color) {
        if (bios_default_palette[static_cast<std::size_t>(color)] == value) {
            return color;
        }
    }
    const Rgb want = rgb_of(value);
    int best = 0;
    int best_distance = std::numeric_limits<int>::max();
    for (int color = 0; color < 16; ++color) {
        const Rgb have = rgb_of(bios_default_palette[static_cast<std::size_t>(color)]);
        const int dr = want.r - have.r;
        const int dg = want.g - have.g;
        const int db = want.b - have.b;
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly less, so a tie keeps the lower colour: value 8 is at distance 1 from both 0 and
        // 1 and gives 0.
        if (distance < best_distance) {
            best_distance = distance;
            best = color;
        }
    }
    return best;
}

}  // namespace zukcfg::console
