/*
 * Holds the emulated adapter's memory: the cells, the cursor position, the palette registers and
 * the key bar text. The cell calls act at the cursor; while it is off the page, reads give a
 * default cell and writes do nothing, so no index leaves the array.
 */
#include "console/text_mode.h"

#include <algorithm>

#include "console/palette.h"

namespace zukcfg::console {

TextMode::TextMode() : palette_(bios_default_palette) {}

// Blanks the rectangle, edges included, without moving any rows. Corners are clamped to the screen
// first, and a rectangle that ends up inverted clears nothing.
void TextMode::scroll_up_clear(std::uint8_t attr, int top, int left, int bottom, int right) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, screen_rows - 1);
    right = std::min(right, screen_columns - 1);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            cells_[index(column, row)] = Cell{' ', attr};
        }
    }
}

Cell TextMode::read_cell() const {
    return cursor_on_page() ? cells_[index(column_, row_)] : Cell{};
}

void TextMode::write_cell(std::uint8_t ch, std::uint8_t attr) {
    if (cursor_on_page()) {
        cells_[index(column_, row_)] = Cell{ch, attr};
    }
}

void TextMode::write_char_only(std::uint8_t ch) {
    if (cursor_on_page()) {
        cells_[index(column_, row_)].ch = ch;
    }
}

void TextMode::set_palette_register(std::uint8_t reg, std::uint8_t value) {
    // The attribute controller keeps six bits per register.
    palette_[reg & 0x0F] = value & 0x3F;
}

void TextMode::set_key_bar(std::string_view text) {
    // Longer text is cut to the buffer; after shorter text the old bytes remain behind
    // key_bar_length_, so only that many are valid.
    key_bar_length_ = std::min(text.size(), key_bar_.size());
    std::copy_n(text.begin(), key_bar_length_, key_bar_.begin());
}

}  // namespace zukcfg::console
