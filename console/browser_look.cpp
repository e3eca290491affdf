/*
 * Turns the text-mode screen into a frame for a page: sixteen RGB colours, a character with two
 * colour numbers for each cell, and the cursor. Cells hold indexes into the frame's colours, not
 * RGB. In the colour look the palette registers are resolved once into those sixteen entries; in
 * the other look they decide each cell's brightness and reversal instead.
 */
#include "console/browser_look.h"

#include <cstddef>

namespace zukcfg::console {
namespace {

constexpr std::uint8_t black = 0;
constexpr std::uint8_t normal = 7;
constexpr std::uint8_t bright = 15;

// The monochrome display's green phosphor at its two intensities.
constexpr std::array<Rgb, 16> phosphor_colours = [] {
    std::array<Rgb, 16> colours{};
    colours[normal] = {0x30, 0xC0, 0x40};
    colours[bright] = {0x90, 0xFF, 0x98};
    return colours;
}();

// Two bits of a channel: bit `two_thirds` and bit `one_third` of the value.
std::uint8_t level(std::uint8_t value, int two_thirds, int one_third) {
    // Value 0x14 has bits 2 and 4 set, so rgb_of_palette_value gives red 0xAA, green 0x55 and blue
    // 0.
    const int thirds = ((value >> two_thirds) & 1) * 2 + ((value >> one_third) & 1);
    return static_cast<std::uint8_t>(thirds * 0x55);
}

PageCell monochrome_cell(Cell cell, const std::array<std::uint8_t, 16>& palette) {
    const CellLook look = look_of(cell.attr, palette, ColourDepth::none);
    const std::uint8_t lit = look.bold ? bright : normal;
    if (look.reverse) return {cell.ch, black, lit};
    return {cell.ch, lit, black};
}

PageCell colour_cell(Cell cell) {
    // Attribute 0x1E becomes 14 on 1, left unmapped because frame.colours already went through the
    // palette.
    return {cell.ch, static_cast<std::uint8_t>(cell.attr & 0x0F),
            static_cast<std::uint8_t>(cell.attr >> 4)};
}

}  // namespace

Rgb rgb_of_palette_value(std::uint8_t value) {
    return {level(value, 2, 5), level(value, 1, 4), level(value, 0, 3)};
}

PageFrame page_frame_of(const TextMode& text_mode, PageLook look) {
    PageFrame frame;
    const auto& palette = text_mode.palette();
    if (look == PageLook::colour) {
        for (std::size_t c = 0; c < frame.colours.size(); ++c) {
            frame.colours[c] = rgb_of_palette_value(palette[c]);
        }
    } else {
        frame.colours = phosphor_colours;
    }
    for (std::size_t i = 0; i < frame.cells.size(); ++i) {
        const Cell cell = text_mode.cells()[i];
        frame.cells[i] =
            look == PageLook::colour ? colour_cell(cell) : monochrome_cell(cell, palette);
    }
    PageCursor& cursor = frame.cursor;
    cursor.column = text_mode.cursor_column();
    cursor.row = text_mode.cursor_row();
    // Both limits matter: a column equal to screen_columns would index the next row's first cell.
    const bool on_page = cursor.column < screen_columns && cursor.row < screen_rows;
    cursor.look = on_page ? cursor_look_of(text_mode.cursor_shape()) : CursorLook::hidden;
    if (on_page) {
        // Reads the finished cell, so the loop above must run first.
        cursor.colour =
            frame.cells[static_cast<std::size_t>(cursor.row * screen_columns + cursor.column)]
                .foreground;
    }
    return frame;
}

}  // namespace zukcfg::console
