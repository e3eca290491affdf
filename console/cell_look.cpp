#include "console/cell_look.h"

#include "console/palette.h"

namespace zukcfg::console {
namespace {

int shown_color(int color, const std::array<std::uint8_t, 16>& palette) {
    return color_of_palette_value(palette[static_cast<std::size_t>(color)]);
}

int ansi_of(int pc_color) {
    return ansi_of_pc_color[static_cast<std::size_t>(pc_color & 7)] + ((pc_color & 8) != 0 ? 8 : 0);
}

constexpr int ansi_black = 0;
constexpr int ansi_light_grey = 7;

// Of the eight ANSI colours, green, yellow (the PC's brown), cyan and
// white are light: black reads best on them, light grey on the others.
int contrasting_foreground(int ansi_background) {
    switch (ansi_background) {
        case 2:
        case 3:
        case 6:
        case 7: return ansi_black;
        default: return ansi_light_grey;
    }
}

// Eight colours: bright foregrounds through bold, a bright background as
// its dark half. A text in a plain colour on a background of another PC
// colour that comes out as the same terminal colour would vanish (light
// grey on the Bright White preview): it takes a contrasting colour
// instead. A foreground the same PC colour as its background stays hidden,
// as on the PC.
CellLook eight_color_look(int foreground, int background) {
    CellLook look{ansi_of(foreground & 7), ansi_of(background & 7), foreground >= 8, false};
    if (foreground != background && look.foreground == look.background && !look.bold) {
        look.foreground = contrasting_foreground(look.background);
    }
    return look;
}

}  // namespace

CellLook look_of(std::uint8_t attr, const std::array<std::uint8_t, 16>& palette, ColorDepth depth) {
    const int foreground = shown_color(attr & 0x0F, palette);
    const int background = shown_color(attr >> 4, palette);
    const bool bright_foreground = foreground >= 8;
    switch (depth) {
        case ColorDepth::sixteen: return {ansi_of(foreground), ansi_of(background), false, false};
        case ColorDepth::eight: return eight_color_look(foreground, background);
        case ColorDepth::none: break;
    }
    return {0, 0, bright_foreground, background != 0};
}

std::array<bool, screen_columns> key_columns_of(std::string_view bar) {
    std::array<bool, screen_columns> keys{};
    bar = bar.substr(0, keys.size());
    const auto blank_at = [bar](std::size_t i) { return i < bar.size() && bar[i] == ' '; };
    for (std::size_t i = 0; i < bar.size();) {
        for (; i < bar.size() && !blank_at(i); ++i) keys[i] = true;
        // What the key does, to the two blanks before the next entry.
        while (i < bar.size() && !(blank_at(i) && blank_at(i + 1))) ++i;
        while (blank_at(i)) ++i;
    }
    return keys;
}

CursorLook cursor_look_of(CursorShape shape) {
    if (shape.hidden()) return CursorLook::hidden;
    const int lines = shape.end - shape.start + 1;
    return lines >= 3 ? CursorLook::block : CursorLook::underline;
}

}  // namespace zukcfg::console
