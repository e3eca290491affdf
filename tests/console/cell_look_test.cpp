#include "console/cell_look.h"

#include <gtest/gtest.h>

#include "console/palette.h"

namespace zukcfg::console {

void PrintTo(const CellLook& look, std::ostream* out) {
    *out << "fg " << look.foreground << " bg " << look.background << (look.bold ? " bold" : "")
         << (look.reverse ? " reverse" : "");
}

namespace {

constexpr auto bios = bios_default_palette;

struct LookCase {
    std::uint8_t attr;
    ColorDepth depth;
    CellLook expected;
};

TEST(CellLook, PcColorsMapToAnsiWithRedAndBlueSwapped) {
    const LookCase cases[] = {
        {0x07, ColorDepth::sixteen, {7, 0, false, false}},
        {0x1E, ColorDepth::sixteen, {11, 4, false, false}},  // yellow on blue
        {0x4F, ColorDepth::sixteen, {15, 1, false, false}},  // white on red
        {0x61, ColorDepth::sixteen, {4, 3, false, false}},   // blue on brown
        {0x9C, ColorDepth::sixteen, {9, 12, false, false}},  // bright background
        {0x70, ColorDepth::sixteen, {0, 7, false, false}},
        {0x1E, ColorDepth::eight, {3, 4, true, false}},  // bright through bold
        {0x9C, ColorDepth::eight, {1, 4, true, false}},  // background dropped
        {0x07, ColorDepth::none, {0, 0, false, false}},
        {0x0F, ColorDepth::none, {0, 0, true, false}},
        {0x70, ColorDepth::none, {0, 0, false, true}},
        {0x1E, ColorDepth::none, {0, 0, true, true}},
    };
    for (const LookCase& c : cases) {
        EXPECT_EQ(look_of(c.attr, bios, c.depth), c.expected)
            << std::hex << int{c.attr} << " depth " << static_cast<int>(c.depth);
    }
}

TEST(CellLook, ColorsShowWhatTheirPaletteRegisterNames) {
    auto palette = bios;
    palette[0] = 1;  // register 0 shows blue
    EXPECT_EQ(look_of(0x07, palette, ColorDepth::sixteen), (CellLook{7, 4, false, false}));
    EXPECT_EQ(look_of(0x70, palette, ColorDepth::sixteen), (CellLook{4, 7, false, false}));
    // Without colours, a background that register 0 makes blue is no longer
    // black: it shows reversed.
    EXPECT_EQ(look_of(0x07, palette, ColorDepth::none), (CellLook{0, 0, false, true}));
    palette[0] = 0x3F;  // white
    EXPECT_EQ(look_of(0x07, palette, ColorDepth::sixteen).background, 15);
}

TEST(CellLook, EightColorsGiveATextTheyWouldHideAContrastingColor) {
    struct Case {
        std::uint8_t attr;
        std::uint8_t register_0;  // the EGA colour of background colour 0
        CellLook expected;
    };
    const Case cases[] = {
        {0x07, 63, {0, 7, false, false}},  // light grey on bright white: black
        {0x01, 57, {7, 4, false, false}},  // blue on bright blue: light grey
        {0x02, 58, {0, 2, false, false}},  // green on bright green: black
        {0x06, 62, {0, 3, false, false}},  // brown on yellow: black
        {0x05, 61, {7, 5, false, false}},  // magenta on bright magenta: light grey
        {0x80, 0, {7, 0, false, false}},   // black on dark grey: light grey
        {0x07, 7, {7, 7, false, false}},   // the same PC colour stays hidden
        // A bright foreground shows apart by its bold.
        {0x0F, 7, {7, 7, true, false}},
        {0x19, 0, {4, 4, true, false}},
    };
    for (const Case& c : cases) {
        auto palette = bios;
        palette[0] = c.register_0;
        EXPECT_EQ(look_of(c.attr, palette, ColorDepth::eight), c.expected)
            << std::hex << int{c.attr};
    }
}

TEST(KeyBarLook, TheKeysAreEachEntrysTextUpToItsFirstBlank) {
    const auto marked = [](std::string_view bar) {
        std::string columns;
        const auto keys = key_columns_of(bar);
        for (std::size_t i = 0; i < bar.size() && i < keys.size(); ++i) {
            columns += keys[i] ? 'k' : '.';
        }
        return columns;
    };
    EXPECT_EQ(marked("F1/F2 printer  Esc menu"), "kkkkk..........kkk.....");
    EXPECT_EQ(marked("Esc as Enter  Y,Enter create it"), "kkk...........kkkkkkk..........");
    EXPECT_EQ(marked("Esc"), "kkk");
    EXPECT_EQ(marked("a b   c d"), "k.....k..");
    EXPECT_EQ(marked(std::string(100, 'x')), std::string(80, 'k'));
}

TEST(CursorLook, ByTheShapesScanLines) {
    struct Case {
        CursorShape shape;
        CursorLook expected;
    };
    const Case cases[] = {
        {{6, 7}, CursorLook::underline},  {{11, 12}, CursorLook::underline},
        {{1, 7}, CursorLook::block},      {{1, 12}, CursorLook::block},
        {{5, 7}, CursorLook::block},      {{7, 7}, CursorLook::underline},
        {{255, 255}, CursorLook::hidden}, {{0x20, 7}, CursorLook::hidden},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cursor_look_of(c.shape), c.expected)
            << int{c.shape.start} << ".." << int{c.shape.end};
    }
}

}  // namespace
}  // namespace zukcfg::console
