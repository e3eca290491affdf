#include "console/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

namespace zukcfg::console {
namespace {

TEST(Cp437, NoByteShowsAsAControlCharacter) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop.
    for (int byte = 0; byte < 256; ++byte) {
        const Cp437Glyph glyph = cp437_glyph(static_cast<std::uint8_t>(byte));
        EXPECT_GE(glyph.unicode, 0x20u) << byte;
        // 0x7F to 0x9F are DEL and the C1 controls. 0xA0 is allowed, as byte 0xFF maps to it.
        EXPECT_FALSE(glyph.unicode >= 0x7F && glyph.unicode < 0xA0) << byte;
        EXPECT_GE(glyph.ascii, 0x20) << byte;
        EXPECT_LT(glyph.ascii, 0x7F) << byte;
    }
}

TEST(Cp437, EveryGlyphIsOneColumnWide) {
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string it returned.
    const std::string restore = previous != nullptr ? previous : "C";
    // wcwidth answers by the current LC_CTYPE, so it needs a UTF-8 locale to know these
    // characters. A failed call leaves the locale unchanged, so returning here needs no restore.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int byte = 0; byte < 256; ++byte) {
        const auto character =
            static_cast<wchar_t>(cp437_glyph(static_cast<std::uint8_t>(byte)).unicode);
        EXPECT_EQ(::wcwidth(character), 1) << byte;
    }
    std::setlocale(LC_CTYPE, restore.c_str());
}

TEST(Cp437, PrintableAsciiIsItself) {
    for (int byte = 0x20; byte < 0x7F; ++byte) {
        const Cp437Glyph glyph = cp437_glyph(static_cast<std::uint8_t>(byte));
        EXPECT_EQ(glyph.unicode, static_cast<char32_t>(byte));
        EXPECT_EQ(glyph.ascii, byte);
        EXPECT_FALSE(glyph.line_drawing);
    }
}

TEST(Cp437, KnownGlyphs) {
    struct Case {
        std::uint8_t byte;
        char32_t unicode;
    };
    constexpr Case cases[] = {
        {0x00, U' '},      {0x07, U'\u2022'}, {0x10, U'\u25BA'}, {0x11, U'\u25C4'},
        {0x18, U'\u2191'}, {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x9B, U'\u00A2'},
        {0xB0, U'\u2591'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'}, {0xDB, U'\u2588'},
        {0xE1, U'\u00DF'}, {0xE3, U'\u03C0'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp437_glyph(c.byte).unicode, c.unicode) << int{c.byte};
    }
}

TEST(Cp437, DoubleFramesBecomeSingleLinePieces) {
    struct Case {
        std::uint8_t byte;
        char acs;
    };
    constexpr Case frame[] = {
        {0xC9, 'l'}, {0xCD, 'q'}, {0xBB, 'k'}, {0xBA, 'x'}, {0xC8, 'm'}, {0xBC, 'j'},
        {0xCB, 'w'}, {0xCA, 'v'}, {0xDA, 'l'}, {0xC4, 'q'}, {0xB3, 'x'}, {0xC5, 'n'},
    };
    // The letters are the VT100 line-drawing codes. Double and single pieces share them: 0xC9 and
    // 0xDA both give 'l', the upper left corner.
    for (const Case& c : frame) {
        const Cp437Glyph glyph = cp437_glyph(c.byte);
        EXPECT_TRUE(glyph.line_drawing) << int{c.byte};
        EXPECT_EQ(glyph.ascii, c.acs) << int{c.byte};
    }
}

TEST(Cp437, ArrowsAndAccentsHaveAsciiStandIns) {
    EXPECT_EQ(cp437_glyph(0x10).ascii, '>');
    EXPECT_EQ(cp437_glyph(0x11).ascii, '<');
    EXPECT_EQ(cp437_glyph(0x82).ascii, 'e');
    EXPECT_EQ(cp437_glyph(0x00).ascii, ' ');
}

TEST(Cp437, TheUpperHalfMapsBackToItsByte) {
    std::set<char32_t> seen;
    for (int byte = 0x80; byte < 0x100; ++byte) {
        const char32_t unicode = cp437_glyph(static_cast<std::uint8_t>(byte)).unicode;
        // Two bytes with the same character could not both map back, so each must be new to the
        // set.
        EXPECT_TRUE(seen.insert(unicode).second) << "twice: " << byte;
        EXPECT_EQ(cp437_byte_of(unicode), byte);
    }
    // The reverse lookup gives nothing for plain ASCII, not the byte itself.
    EXPECT_EQ(cp437_byte_of(U'a'), std::nullopt);
    EXPECT_EQ(cp437_byte_of(U'\u20AC'), std::nullopt);  // the euro sign
}

}  // namespace
}  // namespace zukcfg::console
