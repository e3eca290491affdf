/*
 * Reads the emulated page cell by cell, as text or against expected text, and names the screen on
 * it by trying each known title at its fixed place.
 */
#include "support/page.h"

namespace zukcfg::testing {

std::string cells_text(const console::TextMode& video, int column, int row, int count) {
    std::string text;
    for (int c = column; c < column + count; ++c) {
        text += static_cast<char>(video.cell(c, row).ch);
    }
    return text;
}

std::string row_text(const console::TextMode& video, int row) {
    return cells_text(video, 0, row, console::screen_columns);
}

// Text that would run past the last column does not match, and empty text does. The edge is tested
// before the cell is read.
bool shows(const console::TextMode& video, int column, int row, std::string_view text) {
    for (const char ch : text) {
        if (column >= console::screen_columns ||
            video.cell(column++, row).ch != static_cast<unsigned char>(ch)) {
            return false;
        }
    }
    return true;
}

ShownScreen shown_screen(const console::TextMode& video) {
    struct Title {
        ShownScreen screen;
        int column;
        int row;
        std::string_view text;
    };
    static constexpr Title titles[] = {
        {ShownScreen::menu, 20, 2, "ZUK 3.2 Configuration Utility Main Menu"},
        {ShownScreen::general, 25, 0, "ZUK 3.2 General Configuration"},
        {ShownScreen::color, 16, 2, "ZUK 3.2 Configuration Utility Color Selection Menu"},
        {ShownScreen::font_table, 26, 0, "ZUK 3.2 Font Assignment Table"},
    };
    for (const Title& title : titles) {
        // The title must stand at exactly this column and row: the same words one cell further on
        // give ShownScreen::other.
        if (shows(video, title.column, title.row, title.text)) return title.screen;
    }
    return ShownScreen::other;
}

}  // namespace zukcfg::testing
