/*
 * Checks how characters and attributes land in an 80 by 25 text screen, and how a display type is
 * chosen from an adapter's answers. The screen tests share a fixture whose `screen` writes into an
 * in-memory text mode, so cells and cursor can be read back after each call. Writes start at the
 * cursor and move it, which is why most tests set it again before the next step. The detection
 * test needs no screen: it feeds scripted answers to a text mode and compares the result.
 */
#include "screen/video.h"

#include "support/screen_fixture.h"

namespace zukcfg::screen {
namespace {

using console::AdapterAnswers;
using testing::ScreenTest;

class Video : public ScreenTest {};

TEST_F(Video, WritesStopAtColumn79WithoutWrapping) {
    set_cursor(screen, 77, 3);
    // 'a' and 'b' fill columns 77 and 78; the cursor then stays at 79, so 'c' to 'f' overwrite one
    // another there and leave "abf".
    for (const char ch : std::string_view("abcdef")) write_char(screen, ch);
    EXPECT_EQ(text_at(77, 3, 3), "abf");
    EXPECT_EQ(text_at(0, 4, 80), std::string(80, ' '));
    EXPECT_EQ(video().cursor_column(), 79);
    EXPECT_EQ(video().cursor_row(), 3);

    set_cursor(screen, 78, 5);
    for (const char ch : std::string_view("xyz")) write_cell(screen, ch, 0x1E);
    EXPECT_EQ(text_at(78, 5, 2), "xz");
    EXPECT_EQ(video().cursor_column(), 79);
}

TEST_F(Video, WriteCharKeepsTheAttributeWriteCellReplacesIt) {
    set_cursor(screen, 0, 0);
    write_cell(screen, 'a', 0x1E);
    // The write moved the cursor to column 1, so it must go back to reach the same cell.
    set_cursor(screen, 0, 0);
    write_char(screen, 'b');
    EXPECT_EQ(attr_at(0, 0), 0x1E);
    EXPECT_EQ(text_at(0, 0, 1), "b");
}

TEST_F(Video, MonochromeAdapterWritesAttribute7) {
    struct Case {
        display_type_t type;
        std::uint8_t written;
    };
    // Only DISPLAY_MDA turns the requested 0x70 into 0x07; DISPLAY_EGA_MONO keeps it although it
    // is monochrome too.
    for (const Case c :
         {Case{DISPLAY_MDA, 0x07}, Case{DISPLAY_EGA_MONO, 0x70}, Case{DISPLAY_VGA_COLOR, 0x70}}) {
        screen.display_type = c.type;
        set_cursor(screen, 0, 0);
        write_cell(screen, 'x', 0x70);
        EXPECT_EQ(attr_at(0, 0), c.written) << "display type " << c.type;
    }
}

TEST_F(Video, ReverseCellsGivesAllTheFirstCellsSwappedAttribute) {
    set_cursor(screen, 10, 2);
    write_cell(screen, 'a', 0x1E);
    write_cell(screen, 'b', 0x07);
    write_cell(screen, 'c', 0x07);
    set_cursor(screen, 10, 2);
    reverse_cells(screen, 3);
    // Swapping the halves of the first cell's 0x1E gives 0xE1. Cells two and three held 0x07,
    // whose own swap would be 0x70, so 0xE1 there shows the first cell decides.
    for (int column = 10; column < 13; ++column) EXPECT_EQ(attr_at(column, 2), 0xE1);
    EXPECT_EQ(text_at(10, 2, 3), "abc");
    EXPECT_EQ(video().cursor_column(), 10);
    EXPECT_EQ(video().cursor_row(), 2);
    EXPECT_EQ(attr_at(13, 2), 0x07);
}

TEST_F(Video, ReverseCellsTwiceRestoresARunOfOneAttribute) {
    set_cursor(screen, 60, 8);
    reverse_cells(screen, 7);
    EXPECT_EQ(attr_at(60, 8), 0x70);
    // No cursor call is needed, since the first reversal left it at column 60. 0x07 becomes 0x70
    // and then 0x07 again; a run of mixed attributes would not come back.
    reverse_cells(screen, 7);
    for (int column = 60; column < 67; ++column) EXPECT_EQ(attr_at(column, 8), 0x07);
}

TEST_F(Video, ReverseCellsIgnoresTheMonochromeRuleAndStopsAtTheRowEnd) {
    screen.display_type = DISPLAY_MDA;
    set_cursor(screen, 78, 0);
    reverse_cells(screen, 5);
    EXPECT_EQ(attr_at(78, 0), 0x70);
    EXPECT_EQ(attr_at(79, 0), 0x70);
    // The next cell in memory after column 79 of row 0, which a run of five would reach if it
    // wrapped.
    EXPECT_EQ(attr_at(0, 1), 0x07);
}

TEST_F(Video, ClearScreenBlanksEverythingAndKeepsTheCursor) {
    set_cursor(screen, 5, 5);
    write_cell(screen, 'q', 0x4E);
    set_cursor(screen, 40, 12);
    clear_screen(screen);
    for (const console::Cell& cell : video().cells()) {
        EXPECT_EQ(cell, (console::Cell{' ', 0x07}));
    }
    EXPECT_EQ(video().cursor_column(), 40);
    EXPECT_EQ(video().cursor_row(), 12);
}

struct DetectionCase {
    const char* what;
    AdapterAnswers answers;
    display_type_t expected;
};

// An AL of 0x1A makes detection go by the code in BL alone.
AdapterAnswers with_combination(std::uint8_t code) {
    AdapterAnswers answers;
    answers.combination_al = 0x1A;
    answers.combination_bl = code;
    return answers;
}

// With AL zero, detection falls back to the equipment word and the EGA answers. The braced values
// must follow the field order of AdapterAnswers.
AdapterAnswers without_combination(std::uint16_t equipment, std::uint8_t ega_bl,
                                   std::uint8_t ega_bh) {
    return AdapterAnswers{0x00, 0x00, equipment, ega_bl, ega_bh};
}

TEST(DetectDisplay, FollowsTheCodeTableAndTheFallbackOrder) {
    // In the fallback rows both bits of 0x0030 must be set for MDA, and that test comes before the
    // EGA one. Otherwise a BL of 0x03 means an EGA, with BH choosing mono or colour, while 0x02
    // and 0x10 end as CGA.
    const DetectionCase cases[] = {
        {"CGA", with_combination(0x02), DISPLAY_CGA},
        {"MDA", with_combination(0x01), DISPLAY_MDA},
        {"EGA colour", with_combination(0x04), DISPLAY_EGA_COLOR},
        {"EGA mono", with_combination(0x05), DISPLAY_EGA_MONO},
        {"VGA colour", with_combination(0x08), DISPLAY_VGA_COLOR},
        {"VGA mono", with_combination(0x07), DISPLAY_VGA_MONO},
        {"MCGA colour", with_combination(0x0C), DISPLAY_MCGA_COLOR},
        {"MCGA mono", with_combination(0x0B), DISPLAY_MCGA_MONO},
        {"MCGA digital colour", with_combination(0x0A), DISPLAY_OTHER},
        {"no display", with_combination(0x00), DISPLAY_OTHER},
        {"code 03h", with_combination(0x03), DISPLAY_OTHER},
        {"code FFh", with_combination(0xFF), DISPLAY_OTHER},
        {"mono mode wins over an EGA", without_combination(0x0030, 0x03, 0x01), DISPLAY_MDA},
        {"EGA 192 KB", without_combination(0x0020, 0x02, 0x00), DISPLAY_CGA},
        {"EGA in a mono mode", without_combination(0x0020, 0x03, 0x01), DISPLAY_EGA_MONO},
        {"EGA 256 KB", without_combination(0x0020, 0x03, 0x00), DISPLAY_EGA_COLOR},
        {"no EGA", without_combination(0x0020, 0x10, 0x00), DISPLAY_CGA},
        {"mode bit 4 alone", without_combination(0x0010, 0x10, 0x00), DISPLAY_CGA},
    };
    for (const DetectionCase& c : cases) {
        console::TextMode video;
        video.set_answers(c.answers);
        EXPECT_EQ(detect_display(video), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace zukcfg::screen
