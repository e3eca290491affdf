/*
 * Checks the step from a text-mode screen to the page a browser draws. The frame tests write cells
 * into a console::TextMode, pass it to page_frame_of in colour or monochrome, and compare the
 * cells, colours, cursor and key bar that come back. A PageCell holds colour numbers rather than
 * RGB values, so what a cell looks like also depends on frame.colors. The tests therefore take a
 * new frame after each change they want to see.
 */
#include "browser/browser_look.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/palette.h"

namespace zukcfg::browser {
namespace {

TEST(PageLook, PaletteValuesAreTheEgaColors) {
    struct Case {
        std::uint8_t value;
        Rgb expected;
    };
    // Bits 0 to 2 add 0xAA to blue, green and red, and bits 3 to 5 add 0x55 to the same three. So
    // 20 is 4 + 16, red 0xAA with green 0x55, and 62 fills red and green to 0xFF but leaves blue
    // at 0x55.
    const Case cases[] = {
        {0, {0, 0, 0}},           {1, {0, 0, 0xAA}},        {4, {0xAA, 0, 0}},
        {7, {0xAA, 0xAA, 0xAA}},  {20, {0xAA, 0x55, 0}},     // brown
        {56, {0x55, 0x55, 0x55}}, {62, {0xFF, 0xFF, 0x55}},  // yellow
        {63, {0xFF, 0xFF, 0xFF}}, {0x40 | 1, {0, 0, 0xAA}},  // bits 6-7 are no colour
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rgb_of_palette_value(c.value), c.expected) << int{c.value};
    }
}

TEST(PageLook, ColorsThroughThePaletteRegisters) {
    console::TextMode text_mode;
    text_mode.set_cursor_position(3, 2);
    text_mode.write_cell('A', 0x1E);
    text_mode.set_cursor_position(4, 2);
    text_mode.write_cell('B', 0xCF);  // bit 7: a bright background
    PageFrame frame = page_frame_of(text_mode, PageLook::color);
    // Cells run row by row, 80 to a row. Attribute 0x1E splits into foreground 0x0E (low four
    // bits) and background 0x01 (high four).
    EXPECT_EQ(frame.cells[2 * 80 + 3], (PageCell{'A', 0x0E, 0x01}));
    EXPECT_EQ(frame.cells[2 * 80 + 4], (PageCell{'B', 0x0F, 0x0C}));
    EXPECT_EQ(frame.colors[1], rgb_of_palette_value(1));
    EXPECT_EQ(frame.colors[6], (Rgb{0xAA, 0x55, 0}));
    // The colour screen's preview: register 0 names the background colour,
    // and every cell of colour 0 shows it.
    text_mode.set_palette_register(0, 4);
    frame = page_frame_of(text_mode, PageLook::color);
    EXPECT_EQ(frame.colors[0], (Rgb{0xAA, 0, 0}));
    // Cell 0 was never written and keeps background number 0. The register changes the colour
    // table, not the cells.
    EXPECT_EQ(frame.cells[0].background, 0);
}

TEST(PageLook, MonochromeShowsNormalBrightAndReversedText) {
    console::TextMode text_mode;
    const std::uint8_t attrs[] = {0x07, 0x0F, 0x70, 0x1E, 0x00};
    for (int i = 0; i < 5; ++i) {
        text_mode.set_cursor_position(static_cast<std::uint8_t>(i), 0);
        text_mode.write_cell('x', attrs[i]);
    }
    const PageFrame frame = page_frame_of(text_mode, PageLook::monochrome);
    // Resolves a cell's colour numbers to RGB, so the checks hold whichever numbers the monochrome
    // look assigns.
    const auto shown = [&](int i) {
        const PageCell cell = frame.cells[static_cast<std::size_t>(i)];
        return std::pair{frame.colors[cell.foreground], frame.colors[cell.background]};
    };
    const Rgb black{}, normal = shown(0).first, bright = shown(1).first;
    EXPECT_NE(normal, black);
    EXPECT_NE(bright, normal);
    EXPECT_EQ(shown(0).second, black);
    EXPECT_EQ(shown(2), std::pair(black, normal));
    EXPECT_EQ(shown(3), std::pair(black, bright));  // bright and reversed
    EXPECT_EQ(shown(4), std::pair(normal, black));  // as a terminal without colours shows it
}

TEST(PageLook, TheCursorsStyleAndColor) {
    console::TextMode text_mode;
    text_mode.set_cursor_position(5, 1);
    text_mode.write_cell('A', 0x4E);
    struct Case {
        console::CursorShape shape;
        console::CursorLook expected;
    };
    for (const Case& c :
         {Case{{6, 7}, console::CursorLook::underline}, Case{{0, 7}, console::CursorLook::block},
          Case{{0x20, 0}, console::CursorLook::hidden}}) {
        // The cursor still stands on the 'A' at column 5, row 1, since writing a cell does not
        // advance it. Its colour is that cell's foreground, 0x0E out of 0x4E.
        text_mode.set_cursor_shape(c.shape.start, c.shape.end);
        const PageCursor cursor = page_frame_of(text_mode, PageLook::color).cursor;
        EXPECT_EQ(cursor.look, c.expected) << int{c.shape.start};
        EXPECT_EQ(cursor.column, 5);
        EXPECT_EQ(cursor.row, 1);
        EXPECT_EQ(cursor.color, 0x0E);
    }
    // The loop ends with a hidden shape. Without a visible one set again, the next check would
    // pass whatever the position; column 80 is one past the last.
    text_mode.set_cursor_shape(6, 7);
    text_mode.set_cursor_position(80, 0);
    EXPECT_EQ(page_frame_of(text_mode, PageLook::color).cursor.look, console::CursorLook::hidden)
        << "a cursor off the page";
}

TEST(PageKeyBar, TheScreensBarWithoutTheTerminalsOwnKeys) {
    struct Case {
        std::string_view bar, shown;
    };
    const Case cases[] = {
        {"1 General  2 Font table  3 Save, exit  4 Exit unsaved  ^L repaint  ^Z suspend",
         "1 General  2 Font table  3 Save, exit  4 Exit unsaved"},
        {"F1/F2 printer  Alt/Shift-F2 unmark  Esc menu",
         "F1/F2 printer  Alt/Shift-F2 unmark  Esc menu"},
        {"^L repaint  Esc back", "Esc back"},
        {"Enter save under this name (none: the input file's)  Esc as Enter",
         "Enter save under this name (none: the input file's)  Esc as Enter"},
        {"^Z suspend", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(page_key_bar_of(c.bar).shown(), c.shown) << c.bar;
}

TEST(PageKeyBar, ComesWithTheFrameAndNamesItsKeyColumns) {
    console::TextMode text_mode;
    // Key columns count in the shown text. Dropping "^L repaint" and its two blanks moves Esc from
    // column 12 to 0, and the 3 lands in column 13.
    text_mode.set_key_bar("^L repaint  Esc/F1 back  3 Save, exit");
    const PageKeyBar bar = page_frame_of(text_mode, PageLook::monochrome).key_bar;
    ASSERT_EQ(bar.shown(), "Esc/F1 back  3 Save, exit");
    std::string keys;
    for (const bool key : bar.keys) keys += key ? 'k' : '.';
    // Esc/F1 back  3 Save, exit
    EXPECT_EQ(keys.substr(0, bar.length), "kkkkkk.......k...........");
    // Columns past the bar's length must stay unmarked.
    EXPECT_EQ(keys.find('k', bar.length), std::string::npos);
}

}  // namespace
}  // namespace zukcfg::browser
