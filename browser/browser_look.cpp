/*
 * Turns the emulated text screen into a frame the page can draw: sixteen colours, cells that index
 * into them, a cursor and a key bar. The look picks both the colour table and the cell conversion,
 * and the two must match, as cells hold only indices. The cursor takes its colour from the
 * finished cells, so they are filled before it. The key bar is filtered as text first, and its key
 * columns are computed from what is left.
 */
#include "browser/browser_look.h"

#include <algorithm>
#include <cstddef>

namespace zukcfg::browser {
namespace {

constexpr std::uint8_t black = 0;
constexpr std::uint8_t normal = 7;
constexpr std::uint8_t bright = 15;

// The monochrome display's green phosphor at its two intensities.
constexpr std::array<Rgb, 16> phosphor_colors = [] {
    // Only the entries monochrome_cell can name matter: black stays at the zero it starts with,
    // and the other unset entries are never indexed.
    std::array<Rgb, 16> colors{};
    colors[normal] = {0x30, 0xC0, 0x40};
    colors[bright] = {0x90, 0xFF, 0x98};
    return colors;
}();

// Two bits of a channel: bit `two_thirds` and bit `one_third` of the value.
std::uint8_t level(std::uint8_t value, int two_thirds, int one_third) {
    // The two bits weigh 2 and 1, so the result is 0, 0x55, 0xAA or 0xFF.
    const int thirds = ((value >> two_thirds) & 1) * 2 + ((value >> one_third) & 1);
    return static_cast<std::uint8_t>(thirds * 0x55);
}

PageCell monochrome_cell(console::Cell cell, const std::array<std::uint8_t, 16>& palette) {
    const console::CellLook look = console::look_of(cell.attr, palette, console::ColorDepth::none);
    const std::uint8_t lit = look.bold ? bright : normal;
    if (look.reverse) return {cell.ch, black, lit};
    return {cell.ch, lit, black};
}

PageCell color_cell(console::Cell cell) {
    // Attribute 0x1E gives foreground 14 on background 1.
    return {cell.ch, static_cast<std::uint8_t>(cell.attr & 0x0F),
            static_cast<std::uint8_t>(cell.attr >> 4)};
}

// The terminal's own keys, as the menu names them.
constexpr std::array<std::string_view, 2> terminal_keys = {"^L", "^Z"};

bool is_terminal_key(std::string_view key) {
    return std::find(terminal_keys.begin(), terminal_keys.end(), key) != terminal_keys.end();
}

}  // namespace

Rgb rgb_of_palette_value(std::uint8_t value) {
    // Value 0x14 has bits 4 and 2 set: red 0xAA, green 0x55, blue 0.
    return {level(value, 2, 5), level(value, 1, 4), level(value, 0, 3)};
}

PageFrame page_frame_of(const console::TextMode& text_mode, PageLook look) {
    PageFrame frame;
    const auto& palette = text_mode.palette();
    if (look == PageLook::color) {
        for (std::size_t c = 0; c < frame.colors.size(); ++c) {
            frame.colors[c] = rgb_of_palette_value(palette[c]);
        }
    } else {
        frame.colors = phosphor_colors;
    }
    for (std::size_t i = 0; i < frame.cells.size(); ++i) {
        const console::Cell cell = text_mode.cells()[i];
        frame.cells[i] =
            look == PageLook::color ? color_cell(cell) : monochrome_cell(cell, palette);
    }
    PageCursor& cursor = frame.cursor;
    cursor.column = text_mode.cursor_column();
    cursor.row = text_mode.cursor_row();
    const bool on_page =
        cursor.column < console::screen_columns && cursor.row < console::screen_rows;
    cursor.look =
        on_page ? console::cursor_look_of(text_mode.cursor_shape()) : console::CursorLook::hidden;
    // Off the page there is no cell to index, so the colour keeps its default.
    if (on_page) {
        cursor.color = frame
                           .cells[static_cast<std::size_t>(cursor.row * console::screen_columns +
                                                           cursor.column)]
                           .foreground;
    }
    frame.key_bar = page_key_bar_of(text_mode.key_bar());
    return frame;
}

PageKeyBar page_key_bar_of(std::string_view bar) {
    constexpr std::string_view between = "  ";
    PageKeyBar shown;
    const auto append = [&shown](std::string_view text) {
        // Text beyond the screen's width is cut off here.
        const std::size_t room = shown.text.size() - shown.length;
        shown.length += text.copy(shown.text.data() + shown.length, room);
    };
    // An empty or blank bar gives npos, which ends the loop at once; the last entry ends at the
    // bar's size.
    for (std::size_t start = bar.find_first_not_of(' '); start < bar.size();) {
        const std::size_t end = std::min(bar.find(between, start), bar.size());
        const std::string_view entry = bar.substr(start, end - start);
        start = bar.find_first_not_of(' ', end);
        if (is_terminal_key(entry.substr(0, entry.find(' ')))) continue;
        // Testing the output, not the input, avoids leading blanks when the first entry is
        // dropped.
        if (shown.length > 0) append(between);
        append(entry);
    }
    shown.keys = console::key_columns_of(shown.shown());
    return shown;
}

}  // namespace zukcfg::browser
