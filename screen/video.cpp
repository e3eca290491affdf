/*
 * Works out the display type from the adapter's stored answers and carries out cell-level drawing
 * on the console's text mode. Drawing happens at the video object's own cursor, so a caller sets
 * the cursor first, and the two writers then move it on through advance_cursor. Characters,
 * attributes and positions arrive as int and are cut to their low byte on the way down. The
 * display type kept in Screen matters here only to write_cell.
 */
#include "screen/video.h"

#include <array>
#include <utility>

namespace zukcfg::screen {
namespace {

// Active display code to display type, in the order the codes are tested.
constexpr std::array<std::pair<std::uint8_t, display_type_t>, 8> display_codes = {
    {{0x02, DISPLAY_CGA},
     {0x01, DISPLAY_MDA},
     {0x04, DISPLAY_EGA_COLOR},
     {0x05, DISPLAY_EGA_MONO},
     {0x08, DISPLAY_VGA_COLOR},
     {0x07, DISPLAY_VGA_MONO},
     {0x0C, DISPLAY_MCGA_COLOR},
     {0x0B, DISPLAY_MCGA_MONO}}};

constexpr std::uint8_t last_column = console::screen_columns - 1;

std::uint8_t low_byte(int value) { return static_cast<std::uint8_t>(value); }

// At column 79 the cursor stays put, so a further character overwrites the last cell instead of
// starting the next row.
void advance_cursor(console::TextMode& video) {
    if (video.cursor_column() != last_column) {
        video.set_cursor_position(low_byte(video.cursor_column() + 1),
                                  low_byte(video.cursor_row()));
    }
}

}  // namespace

display_type_t detect_display(const console::TextMode& video) {
    const console::AdapterAnswers& bios = video.answers();
    if (bios.combination_al == 0x1A) {
        for (const auto& [code, type] : display_codes) {
            if (bios.combination_bl == code) {
                return type;
            }
        }
        return DISPLAY_OTHER;
    }
    // Both bits must be set: 0x30 passes, while 0x20 or 0x10 alone falls through to the EGA
    // answers.
    if ((bios.equipment_word & 0x30) == 0x30) {
        return DISPLAY_MDA;
    }
    if (bios.ega_bl == 0x10) {
        return DISPLAY_CGA;
    }
    if (bios.ega_bh != 0) {
        return DISPLAY_EGA_MONO;
    }
    return bios.ega_bl == 3 ? DISPLAY_EGA_COLOR : DISPLAY_CGA;
}

void clear_screen(Screen& screen) {
    screen.video.scroll_up_clear(0x07, 0, 0, console::screen_rows - 1, console::screen_columns - 1);
    screen.video.set_spare_row(std::nullopt);
}

void set_spare_row(Screen& screen, int row) { screen.video.set_spare_row(row); }

void set_cursor_shape(Screen& screen, int start, int end) {
    screen.video.set_cursor_shape(low_byte(start), low_byte(end));
}

void set_cursor(Screen& screen, int column, int row) {
    screen.video.set_cursor_position(low_byte(column), low_byte(row));
}

void write_char(Screen& screen, int ch) {
    screen.video.write_char_only(low_byte(ch));
    advance_cursor(screen.video);
}

void write_cell(Screen& screen, int ch, int attr) {
    // Only DISPLAY_MDA forces attribute 7; the EGA, VGA and MCGA monochrome types keep the
    // caller's attribute.
    const std::uint8_t shown = screen.display_type == DISPLAY_MDA ? 0x07 : low_byte(attr);
    screen.video.write_cell(low_byte(ch), shown);
    advance_cursor(screen.video);
}

void reverse_cells(Screen& screen, int n) {
    console::TextMode& video = screen.video;
    const std::uint8_t old_attr = video.read_cell().attr;
    // The shift is done in int and the cast drops what goes past eight bits: 0x1E gives 0x1E0 |
    // 0x01 = 0x1E1, stored as 0xE1.
    const auto new_attr = static_cast<std::uint8_t>((old_attr << 4) | (old_attr >> 4));
    const std::uint8_t column = low_byte(video.cursor_column());
    const std::uint8_t row = low_byte(video.cursor_row());
    // Cells past column 79 do not exist; the run stops at the row's end.
    const int count = n & 0xFF;
    // From column 78 with n = 5 only columns 78 and 79 change. The cursor has to be moved for each
    // cell because reading and writing take no position.
    for (int i = 0; i < count && column + i < console::screen_columns; ++i) {
        video.set_cursor_position(low_byte(column + i), row);
        video.write_cell(video.read_cell().ch, new_attr);
    }
    video.set_cursor_position(column, row);
}

}  // namespace zukcfg::screen
