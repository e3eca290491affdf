/*
 * Checks the bitmap font of page_font(), which has a glyph for each byte value and holds a glyph
 * as rows of eight pixels, the leftmost in the highest bit. The tests compare whole glyphs, single
 * rows and columns, and counts of lit pixels, so they pin what the shapes must have in common
 * rather than each drawing. The line pieces are read through edge, which turns one side of a glyph
 * into a string of '#' and '.' that can be compared and printed. No test changes the font, so
 * their order does not matter.
 */
#include "browser/browser_font.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <string>

namespace zukcfg::browser {
namespace {

bool blank(const Glyph& glyph) {
    for (const std::uint8_t row : glyph) {
        if (row != 0) return false;
    }
    return true;
}

TEST(PageFont, EveryByteHasAGlyphOfItsOwn) {
    const auto& font = page_font();
    // Keyed by the glyph itself, so a second byte with the same pixels finds the first one's
    // entry.
    std::map<Glyph, int> first_with;
    for (int byte = 0; byte < 256; ++byte) {
        const Glyph& glyph = font[static_cast<std::size_t>(byte)];
        if (byte == 0x00 || byte == 0x20 || byte == 0xFF) {
            EXPECT_TRUE(blank(glyph)) << "byte " << byte << " shows as a blank";
            // The three blanks stay out of the map; otherwise 0x20 would be reported as a double
            // of 0x00.
            continue;
        }
        EXPECT_FALSE(blank(glyph)) << "byte " << byte << " has no glyph";
        // emplace leaves an existing entry alone, so place->second is the earlier byte of the pair
        // in the message.
        const auto [place, fresh] = first_with.emplace(glyph, byte);
        EXPECT_TRUE(fresh) << "bytes " << place->second << " and " << byte << " look the same";
    }
}

TEST(PageFont, LettersAndSignsKeepTheLastColumnFree) {
    // So that two characters side by side never touch; the underscore
    // runs on into the next cell, as the line pieces do.
    for (int byte = 0x21; byte < 0x7F; ++byte) {
        if (byte == '_') continue;
        for (const std::uint8_t row : page_font()[static_cast<std::size_t>(byte)]) {
            // Bit 0 is the rightmost of the eight columns.
            EXPECT_EQ(row & 1, 0) << "'" << static_cast<char>(byte) << "'";
        }
    }
}

TEST(PageFont, AccentedLettersAreTheirLetterWithTheAccent) {
    const auto& font = page_font();
    struct Case {
        std::uint8_t accented;
        char letter;
        int first_row;  // of the letter: the rows above it hold the accent
    };
    for (const Case& c :
         {Case{0x82, 'e', 6}, Case{0x81, 'u', 6}, Case{0xA4, 'n', 6}, Case{0x8E, 'A', 3},
          Case{0x9A, 'U', 3}, Case{0x90, 'E', 3}, Case{0x87, 'c', 6}}) {
        const Glyph& glyph = font[c.accented];
        const Glyph& letter = font[static_cast<std::uint8_t>(c.letter)];
        // Rows from 12 down are not compared, which leaves room for what hangs below a letter, as
        // the cedilla of 0x87 does.
        for (int row = c.first_row; row < 12; ++row) {
            EXPECT_EQ(glyph[static_cast<std::size_t>(row)], letter[static_cast<std::size_t>(row)])
                << c.letter << " in byte " << int{c.accented} << ", row " << row;
        }
        // The rows compared above would also match a plain copy of the letter; this makes sure
        // that something was added.
        EXPECT_NE(glyph, letter);
    }
}

// The pixels of one edge of a glyph: the top or bottom row across, the
// first or last column down.
std::string edge(const Glyph& glyph, char side) {
    std::string pixels;
    const bool across = side == 't' || side == 'b';
    const int count = across ? glyph_width : glyph_height;
    for (int i = 0; i < count; ++i) {
        const int row = side == 't' ? 0 : side == 'b' ? glyph_height - 1 : i;
        const int column = side == 'l' ? 0 : side == 'r' ? glyph_width - 1 : i;
        // Column 0 is bit 0x80, column 3 is 0x10.
        const bool lit = (glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) != 0;
        pixels += lit ? '#' : '.';
    }
    return pixels;
}

TEST(PageFont, LinePiecesMeetTheirNeighboursAtTheEdges) {
    // A line leaving a piece crosses its edge where every other piece's
    // line of that kind does, so frames join whichever pieces meet.
    const std::string none_across = "........", single_across = "...#....",
                      double_across = "..#.#...";
    // A single line runs in column 3 or row 7, a double one in columns 2 and 4 or rows 6 and 8, on
    // either side of where the single one would be.
    const std::string none_down = "................", single_down = ".......#........",
                      double_down = "......#.#.......";
    struct Case {
        std::uint8_t byte;
        const char* name;
        std::string top, bottom, left, right;
    };
    // The edges are given as top, bottom, left, right. The mixed pieces show that each arm keeps
    // its own kind: 0xD6 leaves double at the bottom and single at the right.
    const Case cases[] = {
        {0xC9, "double down and right", none_across, double_across, none_down, double_down},
        {0xCB, "double down and horizontal", none_across, double_across, double_down, double_down},
        {0xBB, "double down and left", none_across, double_across, double_down, none_down},
        {0xBA, "double vertical", double_across, double_across, none_down, none_down},
        {0xCD, "double horizontal", none_across, none_across, double_down, double_down},
        {0xC8, "double up and right", double_across, none_across, none_down, double_down},
        {0xCA, "double up and horizontal", double_across, none_across, double_down, double_down},
        {0xBC, "double up and left", double_across, none_across, double_down, none_down},
        {0xCE, "double cross", double_across, double_across, double_down, double_down},
        {0xC5, "single cross", single_across, single_across, single_down, single_down},
        {0xD8, "single vertical, double horizontal", single_across, single_across, double_down,
         double_down},
        {0xD7, "double vertical, single horizontal", double_across, double_across, single_down,
         single_down},
        {0xB5, "single vertical, double left", single_across, single_across, double_down,
         none_down},
        {0xD6, "double down, single right", none_across, double_across, none_down, single_down},
    };
    for (const Case& c : cases) {
        const Glyph& glyph = page_font()[c.byte];
        EXPECT_EQ(edge(glyph, 't'), c.top) << c.name;
        EXPECT_EQ(edge(glyph, 'b'), c.bottom) << c.name;
        EXPECT_EQ(edge(glyph, 'l'), c.left) << c.name;
        EXPECT_EQ(edge(glyph, 'r'), c.right) << c.name;
    }
    // The whole range of line pieces, also those without a case above: here an edge may have any
    // of the three patterns, but no stray pixel beside them.
    for (int byte = 0xB3; byte <= 0xDA; ++byte) {
        const Glyph& glyph = page_font()[static_cast<std::size_t>(byte)];
        for (const char side : {'t', 'b'}) {
            const std::string pixels = edge(glyph, side);
            EXPECT_TRUE(pixels == none_across || pixels == single_across || pixels == double_across)
                << "byte " << byte << " edge " << side << ": " << pixels;
        }
        for (const char side : {'l', 'r'}) {
            const std::string pixels = edge(glyph, side);
            EXPECT_TRUE(pixels == none_down || pixels == single_down || pixels == double_down)
                << "byte " << byte << " edge " << side << ": " << pixels;
        }
    }
}

TEST(PageFont, BlocksAndShadesFillTheirShareOfTheCell) {
    const auto lit = [](std::uint8_t byte) {
        int count = 0;
        for (const std::uint8_t row : page_font()[byte]) count += std::popcount(row);
        return count;
    };
    // All pixels of a cell of 8 by 16. The half blocks have 64, and the three shades a quarter, a
    // half and three quarters. Only the number is checked, not which pixels are lit.
    EXPECT_EQ(lit(0xDB), 128);
    for (const int half : {0xDC, 0xDD, 0xDE, 0xDF}) {
        EXPECT_EQ(lit(static_cast<std::uint8_t>(half)), 64) << half;
    }
    EXPECT_EQ(lit(0xB0), 32);
    EXPECT_EQ(lit(0xB1), 64);
    EXPECT_EQ(lit(0xB2), 96);
}

}  // namespace
}  // namespace zukcfg::browser
