/*
 * Walks the screen cell by cell, turns each byte into its glyph's code point, and joins the rows
 * as UTF-8 lines.
 */
#include "tools/screenshots/screen_text.h"

#include "console/cp437.h"

namespace zukcfg::tools {
namespace {

// Writes at most three bytes, so c must be below 0x10000: U+2500 becomes E2 94 80.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string screen_text(const console::TextMode& video) {
    std::string text;
    for (int row = 0; row < console::screen_rows; ++row) {
        std::string line;
        for (int column = 0; column < console::screen_columns; ++column) {
            append_utf8(line, console::cp437_glyph(video.cell(column, row).ch).unicode);
        }
        // In a blank row the search gives npos, and npos + 1 is 0, so the whole line goes.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

}  // namespace zukcfg::tools
