/*
 * Pins the in-memory record to fixed file offsets: defaults, field positions, byte order, and the
 * handling of text and ranges. Several tests write through the typed fields and look at the raw
 * bytes, so a shifted field shows up even when its own reads and writes agree.
 */
#include "record/config_image.h"

#include <gtest/gtest.h>

#include <map>

namespace zukcfg::record {
namespace {

TEST(ResetConfig, WritesTheDefaultsAtTheirOffsetsAndZeroElsewhere) {
    ConfigImage image;
    // A filler other than zero exposes each byte that the reset fails to write.
    image.all().fill(0xAA);
    reset_config(image);
    // File offset -> byte of a new record; every other byte is zero.
    std::map<std::size_t, std::uint8_t> expected = {
        {95, 1},  {97, 4},  {105, 6}, {107, 5}, {109, 11}, {111, 7}, {113, 1}, {115, 6}, {117, 3},
        {119, 2}, {121, 0}, {123, 1}, {125, 2}, {126, 2},  {127, 2}, {128, 2}, {129, 2},
    };
    // Five entries of 94 bytes start at 132. For a = 2 the entry is at 320, so byte 329 is 2 and
    // byte 331 is 1.
    for (int a = 0; a < 5; ++a) {
        const std::size_t entry = 132 + 94 * static_cast<std::size_t>(a);
        expected[entry + 9] = static_cast<std::uint8_t>(a);
        expected[entry + 11] = 1;
    }
    for (std::size_t offset = 0; offset < record_size; ++offset) {
        const auto it = expected.find(offset);
        const std::uint8_t want = it == expected.end() ? 0 : it->second;
        ASSERT_EQ(image.all()[offset], want) << "offset " << offset;
    }
}

TEST(ConfigImage, WordsAreLittleEndianAtOddOffsets) {
    ConfigImage image;
    image.set_word(general::printer_port, 0x0201);
    EXPECT_EQ(image.all()[101], 0x01);
    EXPECT_EQ(image.all()[102], 0x02);
    // -2 is 0xFFFE, stored low byte first at 132 + 94 + 9 = 235. It has to come back as -2 and not
    // as 65534.
    image.set_word(alphabet::number(1), -2);
    EXPECT_EQ(image.all()[235], 0xFE);
    EXPECT_EQ(image.all()[236], 0xFF);
    EXPECT_EQ(image.word(alphabet::number(1)), -2);
}

TEST(ConfigImage, FieldOffsetsMatchTheFile) {
    EXPECT_EQ(general::font_directory.offset, 26u);
    EXPECT_EQ(general::screen_columns.offset, 91u);
    EXPECT_EQ(general::printer_port.offset, 101u);
    EXPECT_EQ(general::paper_size.offset, 124u);
    EXPECT_EQ(general::spacing_justify(4).offset, 129u);
    EXPECT_EQ(general::general_reserved, 130u);
    EXPECT_EQ(alphabet::name(4).offset, 508u);
    // Entry 1 starts at 132 + 94 = 226; the font lies 40 bytes into it, plus 2 * 9 for index 2.
    EXPECT_EQ(alphabet::printer_font(1, 2).offset, 226u + 40 + 18);
    EXPECT_EQ(pft_directory.offset, 602u);
    EXPECT_EQ(printer_set::font_row(1, 2), 668u + 336 + 108);
    EXPECT_EQ(printer_set::directory(10).offset, 668u + 3360 + 270);
}

TEST(ConfigImage, TextViewStopsAtTheTerminatorOrTheLimit) {
    ConfigImage image;
    auto name = image.text(alphabet::name(0));
    std::fill(name.begin(), name.end(), 'x');  // no terminator at all
    image.all()[alphabet::name(1).offset] = 'y';
    EXPECT_EQ(image.text_view(alphabet::name(0), 8), "xxxxxxxx");
    // A limit of 20 still gives nine characters: the name takes offsets 132 to 140, and the
    // alphabet's number starts at 141.
    EXPECT_EQ(image.text_view(alphabet::name(0), 20), "xxxxxxxxx");
}

TEST(ClampCgaColor, OnlyValuesAboveSixChange) {
    struct Case {
        std::int16_t loaded, kept;
    };
    // The comparison is signed: -1 stays, though as an unsigned word it would be 65535 and be cut
    // to 6.
    for (const Case c : {Case{7, 6}, Case{255, 6}, Case{6, 6}, Case{0, 0}, Case{-1, -1}}) {
        ConfigImage image;
        image.set_word(general::cga_color, c.loaded);
        clamp_cga_color(image);
        EXPECT_EQ(image.word(general::cga_color), c.kept) << c.loaded;
    }
}

TEST(SpacingJustify, BitSevenIsJustificationOff) {
    ConfigImage image;
    // 130 is 128 + 2: bit seven set, and 2 in the lower seven bits.
    image.set_byte(general::spacing_justify(0), 130);
    EXPECT_EQ(image.byte(general::spacing_justify(0)) & 0x7F, 2);
    EXPECT_NE(image.byte(general::spacing_justify(0)) & 0x80, 0);
}

}  // namespace
}  // namespace zukcfg::record
