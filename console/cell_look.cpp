#include "console/cell_look.h"

#include "console/palette.h"

namespace zukcfg::console {
namespace {

int shown_colour(int colour, const std::array<std::uint8_t, 16>& palette) {
    return colour_of_palette_value(palette[static_cast<std::size_t>(colour)]);
}

int ansi_of(int pc_colour) {
    return ansi_of_pc_colour[static_cast<std::size_t>(pc_colour & 7)] +
           ((pc_colour & 8) != 0 ? 8 : 0);
}

}  // namespace

CellLook look_of(std::uint8_t attr, const std::array<std::uint8_t, 16>& palette,
                 ColourDepth depth) {
    const int foreground = shown_colour(attr & 0x0F, palette);
    const int background = shown_colour(attr >> 4, palette);
    const bool bright_foreground = foreground >= 8;
    switch (depth) {
        case ColourDepth::sixteen:
            return {ansi_of(foreground), ansi_of(background), false, false};
        case ColourDepth::eight:
            return {ansi_of(foreground & 7), ansi_of(background & 7),
                    bright_foreground, false};
        case ColourDepth::none: break;
    }
    return {0, 0, bright_foreground, background != 0};
}

CursorLook cursor_look_of(CursorShape shape) {
    if (shape.hidden()) return CursorLook::hidden;
    const int lines = shape.end - shape.start + 1;
    return lines >= 3 ? CursorLook::block : CursorLook::underline;
}

}  // namespace zukcfg::console
