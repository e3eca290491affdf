/*
 * Checks the emulated 80 by 25 text screen and its palette. Writes and reads go to the cell at the
 * cursor, so the tests place the cursor before each group of them. The last tests turn palette
 * values back into the sixteen PC colours.
 */
#include "console/text_mode.h"

#include <gtest/gtest.h>

#include "console/palette.h"

namespace zukcfg::console {
namespace {

TEST(TextMode, StartsBlankInLightGreyWithTheBiosPalette) {
    const TextMode video;
    for (const Cell& cell : video.cells()) {
        EXPECT_EQ(cell, (Cell{' ', 0x07}));
    }
    EXPECT_EQ(video.palette(), bios_default_palette);
}

TEST(TextMode, ClearBlanksOnlyTheWindowAndKeepsTheCursor) {
    TextMode video;
    for (std::uint8_t row = 0; row < 3; ++row) {
        for (std::uint8_t column = 0; column < 3; ++column) {
            video.set_cursor_position(column, row);
            video.write_cell('x', 0x1E);
        }
    }
    video.set_cursor_position(2, 2);
    // After the attribute come top, left, bottom and right, all inclusive, so cell (2, 2) is
    // blanked as well.
    video.scroll_up_clear(0x07, 1, 1, 2, 2);
    EXPECT_EQ(video.cell(0, 0), (Cell{'x', 0x1E}));
    EXPECT_EQ(video.cell(0, 2), (Cell{'x', 0x1E}));
    EXPECT_EQ(video.cell(1, 1), (Cell{' ', 0x07}));
    EXPECT_EQ(video.cell(2, 2), (Cell{' ', 0x07}));
    EXPECT_EQ(video.cursor_column(), 2);
    EXPECT_EQ(video.cursor_row(), 2);
}

TEST(TextMode, CharacterOnlyWritesKeepTheAttribute) {
    TextMode video;
    video.set_cursor_position(5, 5);
    video.write_cell('a', 0x70);
    video.write_char_only('b');
    EXPECT_EQ(video.read_cell(), (Cell{'b', 0x70}));
}

TEST(TextMode, WritesOffThePageAreDroppedAndReadAsBlank) {
    TextMode video;
    // auto makes a copy here; a reference would follow the screen and the comparison could not
    // fail.
    const auto before = video.cells();
    video.set_cursor_position(80, 3);
    video.write_cell('x', 0x4F);
    video.set_cursor_position(0, 25);
    video.write_char_only('y');
    EXPECT_EQ(video.cells(), before);
    // The cursor is still on row 25, one past the last.
    EXPECT_EQ(video.read_cell(), Cell{});
}

TEST(TextMode, PaletteRegistersKeepSixBits) {
    TextMode video;
    // The register number keeps its low four bits, 0x10 giving 0, and the value its low six, 0xFF
    // giving 0x3F.
    video.set_palette_register(0x10, 0xFF);  // register 16 is register 0
    EXPECT_EQ(video.palette_register(0), 0x3F);
}

TEST(Palette, DefaultValuesMapBackToTheirColor) {
    for (int color = 0; color < 16; ++color) {
        EXPECT_EQ(color_of_palette_value(bios_default_palette[static_cast<std::size_t>(color)]),
                  color);
    }
}

TEST(Palette, OtherValuesMapToTheNearestColor) {
    EXPECT_EQ(color_of_palette_value(6), 6);     // dark yellow: brown
    // 0x24 is red 0xFF with no green or blue. It differs from red by 0x55 in one channel, but from
    // bright red in two.
    EXPECT_EQ(color_of_palette_value(0x24), 4);  // bright red bit alone: red
    EXPECT_EQ(color_of_palette_value(0x3F), 15);
}

}  // namespace
}  // namespace zukcfg::console
