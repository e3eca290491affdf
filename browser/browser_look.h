// How the page shows the emulated adapter: each cell's glyph in the
// colours its attribute names through the palette registers (the 64 EGA
// colours, so every register value shows as on the PC), or in the
// monochrome adapter's look; and the cursor's style. Pure, so it is tested
// without a browser; the page only copies the result into pixels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/cell_look.h"
#include "console/text_mode.h"

namespace zukcfg::browser {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour a 6-bit palette register value (rgbRGB) shows.
Rgb rgb_of_palette_value(std::uint8_t value);

enum class PageLook { color, monochrome };

// A cell as the page draws it: the glyph, and its two colours as indices
// into the frame's colours.
struct PageCell {
    std::uint8_t glyph = ' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    friend bool operator==(const PageCell&, const PageCell&) = default;
};
static_assert(sizeof(PageCell) == 3, "the page reads the cells as bytes");

struct PageCursor {
    int column = 0;
    int row = 0;
    console::CursorLook look = console::CursorLook::hidden;  // also when it stands off the page
    std::uint8_t color = 7;  // the foreground of the cell under it, as on the PC
};

// The key bar under the screen: the screens' own (TextMode::key_bar)
// without the keys that only a terminal has, and which of its columns name
// keys (key_columns_of), which the page shows reversed.
struct PageKeyBar {
    std::array<char, console::screen_columns> text{};
    std::size_t length = 0;
    std::array<bool, console::screen_columns> keys{};
    [[nodiscard]] std::string_view shown() const { return {text.data(), length}; }
};
static_assert(sizeof(bool) == 1, "the page reads the key columns as bytes");

struct PageFrame {
    std::array<PageCell, console::screen_columns * console::screen_rows> cells{};
    std::array<Rgb, 16> colors{};
    PageCursor cursor;
    PageKeyBar key_bar;
};

// Colour: colour c shows what palette register c names, bit 7 of an
// attribute is a bright background. Monochrome: the look a terminal
// without colours gives (cell_look.h): normal, bright, and reversed text.
PageFrame page_frame_of(const console::TextMode& text_mode, PageLook look);

// A key bar's entries ("KEY what it does", two blanks apart) but those of
// Ctrl-L and Ctrl-Z, which repaint and suspend a terminal: the page draws
// every change itself and has no shell to suspend to.
PageKeyBar page_key_bar_of(std::string_view bar);

}  // namespace zukcfg::browser
