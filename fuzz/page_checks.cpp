/*
 * Compares a text-mode page with what its screen should show and aborts through fail or require at
 * the first difference. The general and table checks start from a page of plain 0x07, paint the
 * expected reversed spans over it and compare every cell, so a stray highlight fails as surely as
 * a missing one. The colour check builds no expected page; it scans the cells for reverse video
 * and counts focus marks. No state is kept between calls.
 */
#include "fuzz/page_checks.h"

#include <array>
#include <cstdio>

#include "fonttable/layout.h"
#include "options/option_tables.h"
#include "record/general_items.h"
#include "screen/paint.h"
#include "support/page.h"

namespace zukcfg::fuzz {
namespace {

using console::screen_columns;
using console::screen_rows;

constexpr std::uint8_t normal = 0x07;
constexpr std::uint8_t reverse = 0x70;
// The colour screen's focus mark, a right-pointing triangle.
constexpr std::uint8_t focus_mark = 0x10;
// Columns from the mark to the value on its right: a value in column 40 has its mark in column 38.
constexpr int focus_mark_offset = 2;

// The attribute every cell should have.
using Attributes = std::array<std::uint8_t, screen_columns * screen_rows>;

Attributes all_normal() {
    Attributes attrs;
    attrs.fill(normal);
    return attrs;
}

// Cells are stored row by row, so a span that passed the right edge would run on into the next
// row; the loop clips it there. The row and the starting column are not checked and must lie on
// the page.
void mark_reversed(Attributes& attrs, int column, int row, int width) {
    for (int c = column; c < column + width && c < screen_columns; ++c) {
        attrs[static_cast<std::size_t>(row * screen_columns + c)] = reverse;
    }
}

void require_attributes(const console::TextMode& video, const Attributes& expected,
                        const char* what) {
    for (int row = 0; row < screen_rows; ++row) {
        for (int column = 0; column < screen_columns; ++column) {
            const std::uint8_t attr = video.cell(column, row).attr;
            if (attr != expected[static_cast<std::size_t>(row * screen_columns + column)]) {
                std::fprintf(stderr, "cell %d,%d has attribute 0x%02X\n", column, row, attr);
                fail(what);
            }
        }
    }
}

void check_general_waiting(const console::TextMode& video) {
    int highlighted = -1;
    for (int item = 0; item < record::general_item_count; ++item) {
        const options::option_field& field = options::general_field(item);
        // Only the first cell of each value is probed, to learn which item has the focus; the full
        // comparison below covers the rest of its width.
        if (video.cell(field.value_column, field.value_row).attr == reverse) {
            require(highlighted < 0, "two values of the general screen highlighted");
            highlighted = item;
        }
    }
    require(highlighted >= 0, "the general screen waits with no value highlighted");
    Attributes expected = all_normal();
    const options::option_field& field = options::general_field(highlighted);
    mark_reversed(expected, field.value_column, field.value_row, field.field_width);
    require_attributes(video, expected,
                       "the general screen shows more than the focused value highlighted");
}

bool is_color_value_row(int row) {
    for (int item = 0; item < record::color_item_count; ++item) {
        if (options::color_field(item).value_row == row) return true;
    }
    return false;
}

void check_color_waiting(const console::TextMode& video) {
    // Item 0 stands for all items here: their values must share one column.
    const int mark_column = options::color_field(0).value_column - focus_mark_offset;
    int marks = 0;
    for (int row = 0; row < screen_rows; ++row) {
        for (int column = 0; column < screen_columns; ++column) {
            const console::Cell& cell = video.cell(column, row);
            // The mask keeps the background bits: 0x07 gives 0 and passes, 0x70 fails, and any
            // foreground colour is let through.
            require((cell.attr & 0xF0) == 0, "a cell of the colour screen in reverse video");
            if (cell.ch != focus_mark) continue;
            require(column == mark_column && is_color_value_row(row),
                    "a focus mark away from the values");
            ++marks;
        }
    }
    // Catches no mark at all, and two marks that each stand beside a value.
    require(marks == 1, "the colour screen waits without exactly one focus mark");
}

}  // namespace

void check_while_waiting(const console::TextMode& video) {
    switch (testing::shown_screen(video)) {
        case testing::ShownScreen::general: check_general_waiting(video); break;
        case testing::ShownScreen::color: check_color_waiting(video); break;
        default: break;
    }
}

void check_general_left(const console::TextMode& video) {
    require_attributes(video, all_normal(), "the general screen left a highlight");
    // The palette lies outside the cells, so the attribute comparison cannot notice a changed
    // colour 0.
    require(video.palette_register(0) == screen::default_palette[0],
            "the general screen left colour 0 not black");
}

void check_table_left(const console::TextMode& video, const fonttable::FontTable& table) {
    Attributes expected = all_normal();
    if (table.column_marked) {
        // The last printer font row is included. Each row's cell is placed on its own, so anything
        // between the cells must still be normal.
        for (int row = 0; row <= fonttable::table_row::last_printer_font; ++row) {
            const fonttable::ScreenPoint cell = fonttable::cell_position(table.marked_column, row);
            mark_reversed(expected, cell.column, cell.row, fonttable::alphabet_cell_width);
        }
    }
    require_attributes(video, expected, "the table left a highlight but its marked column");
}

}  // namespace zukcfg::fuzz
