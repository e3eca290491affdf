/*
 * Calls the drawing functions directly, without keys or the table loop, and compares the text
 * screen with strings built here. draw_font_table paints everything from the session's record; the
 * two redraw functions are then called on that screen after the record has changed. The message
 * functions need only the screen and work on row 24.
 */
#include "fonttable/drawing.h"

#include "font_table_fixture.h"
#include "screen/video.h"

namespace zukcfg::fonttable::testing {
namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class Drawing : public FontTableTest {};

// The frame's bars stand at columns 25 and 34 with eight cells between them. Everything to the
// right up to column 79 must stay blank, with no trace of the other four alphabets.
TEST_F(Drawing, OneAlphabetIsOneFramedColumn) {
    image().set_word(general::alphabet_count_index, 0);
    draw_font_table(session);
    EXPECT_EQ(row(4), padded(std::string(29, ' ') + "F1"));
    EXPECT_EQ(row(5), padded(std::string(25, ' ') + "\xC9" + repeated("\xCD", 8) + "\xBB"));
    EXPECT_EQ(row(20), padded(std::string(25, ' ') + "\xC8" + repeated("\xCD", 8) + "\xBC"));
    for (int r = 6; r <= 19; ++r) {
        EXPECT_EQ(text_at(25, r, 1), "\xBA") << r;
        EXPECT_EQ(text_at(34, r, 1), "\xBA") << r;
        EXPECT_EQ(text_at(35, r, 45), std::string(45, ' ')) << r;
    }
}

TEST_F(Drawing, FiveAlphabetsJoinTheirFramePieces) {
    draw_font_table(session);
    std::string heads(80, ' ');
    // Columns repeat every nine cells, eight for the value and one for the shared bar, which puts
    // F1 to F5 at 29, 38, 47, 56 and 65.
    for (std::size_t a = 0; a < 5; ++a) heads.replace(29 + 9 * a, 2, "F" + std::to_string(a + 1));
    EXPECT_EQ(row(4), heads);
    // Neighbouring columns share one joining piece, 0xCB in the top line and 0xCA in the bottom
    // line; only the outer ends have corners.
    const std::string top = std::string(25, ' ') + "\xC9" +
                            repeated(repeated("\xCD", 8) + "\xCB", 4) + repeated("\xCD", 8) +
                            "\xBB";
    EXPECT_EQ(row(5), padded(top));
    // Column 61 is 25 + 4 * 9, the bar between the fourth and the fifth alphabet.
    EXPECT_EQ(text_at(61, 5, 10), "\xCB" + repeated("\xCD", 8) + "\xBB");
    EXPECT_EQ(text_at(61, 20, 10), "\xCA" + repeated("\xCD", 8) + "\xBC");
    for (int r = 6; r <= 19; ++r) {
        for (int bar = 25; bar <= 70; bar += 9) EXPECT_EQ(text_at(bar, r, 1), "\xBA") << r;
        EXPECT_EQ(text_at(71, r, 9), std::string(9, ' ')) << r;
    }
}

TEST_F(Drawing, HeadingLabelsAndTheTwoSingleRows) {
    set_text(pft_directory, "C:\\PFT");
    image().set_word(general::printer_index, 2);
    draw_font_table(session);
    EXPECT_EQ(row(0),
              padded("File: A.CNF" + std::string(15, ' ') + "ZUK 3.2 Font Assignment Table"));
    // This text is exactly 80 characters long and needs no padding.
    EXPECT_EQ(row(2),
              "Use +, -, and Arrow Keys to select and edit options. ESC to return to Main Menu.");
    // The layout and the labels are parallel tables, both indexed by the table row.
    for (int row_index = 0; row_index < table_row::count; ++row_index) {
        const TableRow& r = font_table_layout[static_cast<std::size_t>(row_index)];
        const std::string_view label = table_row_labels[static_cast<std::size_t>(row_index)];
        EXPECT_EQ(text_at(r.label_column, r.screen_row, static_cast<int>(label.size())), label);
    }
    EXPECT_EQ(row(22), padded("Printer       : Epson LQ / NEC P5"));
    EXPECT_EQ(row(23), padded("PFT Directory : C:\\PFT"));
    EXPECT_EQ(row(24), padded(""));
}

TEST_F(Drawing, CellValuesAreRenderedAsTheRecordHoldsThem) {
    struct Case {
        int row;
        // A plain function pointer is enough because the lambdas capture nothing. Each one changes
        // alphabet 1, the column that is read back below.
        void (*set)(ConfigImage&);
        std::string shown;
    };
    const Case cases[] = {
        {table_row::spacing, [](ConfigImage& i) { i.set_byte(general::spacing_justify(1), 0x82); },
         "   2    "},
        {table_row::justify, [](ConfigImage& i) { i.set_byte(general::spacing_justify(1), 0x82); },
         "   No   "},
        {table_row::justify, [](ConfigImage& i) { i.set_byte(general::spacing_justify(1), 0x02); },
         "   Yes  "},
        {table_row::spacing, [](ConfigImage& i) { i.set_byte(general::spacing_justify(1), 0x7F); },
         "   127  "},
        {table_row::number, [](ConfigImage& i) { i.set_word(alphabet::number(1), 0); }, "   1    "},
        {table_row::number, [](ConfigImage& i) { i.set_word(alphabet::number(1), 15); },
         "   16   "},
        {table_row::direction, [](ConfigImage& i) { i.set_word(alphabet::direction(1), 0); },
         "  \x11---  "},
        {table_row::direction, [](ConfigImage& i) { i.set_word(alphabet::direction(1), 1); },
         "  ---\x10  "},
        {table_row::name, [](ConfigImage& i) { i.text(alphabet::name(1))[0] = 'G'; }, "G       "},
        {table_row::first_printer_font + 5,
         [](ConfigImage& i) { i.text(alphabet::printer_font(1, 5))[0] = 'Z'; }, "Z       "},
    };
    for (const Case& c : cases) {
        // Undoes the previous case. The two text cases rely on it too: they write one byte and
        // expect the rest of the field to be empty.
        reset_config(image());
        c.set(image());
        draw_font_table(session);
        EXPECT_EQ(cell(c.row, 1), c.shown) << "row " << c.row;
    }
}

TEST_F(Drawing, ColumnRedrawBlanksOldValuesAndKeepsReverseVideo) {
    set_text(alphabet::name(2), "LONGNAME");
    draw_font_table(session);
    const ScreenPoint at = cell_position(2, table_row::name);
    // The cell is reversed before the redraw, as it is when the cursor stands on it. The redraw
    // must write new characters and leave the attribute 0x70 alone.
    screen::set_cursor(screen, at.column, at.row);
    screen::reverse_cells(screen, 8);
    set_text(alphabet::name(2), "AB");
    image().set_word(alphabet::number(2), 15);
    redraw_alphabet_column(session, 2);
    // The new name is six characters shorter, so the redraw has to blank the rest of the cell.
    EXPECT_EQ(cell(table_row::name, 2), "AB      ");
    EXPECT_EQ(cell(table_row::number, 2), "   16   ");
    for (int c = 0; c < 8; ++c) EXPECT_EQ(attr_at(at.column + c, at.row), 0x70);
}

TEST_F(Drawing, PrinterFontRedrawShowsTheWorkingCopies) {
    set_text(alphabet::printer_font(4, 0), "OLDFONT");
    set_text(pft_directory, "C:\\A\\LONG\\PATH");
    draw_font_table(session);
    set_text(alphabet::printer_font(4, 0), "NEW");
    // Shorter than the path on the screen, whose tail must disappear from row 23.
    set_text(pft_directory, "D:\\");
    redraw_printer_fonts(session);
    EXPECT_EQ(cell(table_row::first_printer_font, 4), "NEW     ");
    EXPECT_EQ(row(23), padded("PFT Directory : D:\\"));
}

TEST_F(Drawing, EveryMessageKindRingsTheBellAndOnlyKnownKindsWrite) {
    const std::string_view texts[] = {
        "  Each alphabet must have a unique number!", "   Alphabet numbers are between 1 and 16 ",
        "     You have already marked a column!",     "    You cannot exchange a marked column!",
        "   Spacing numbers are between 0 and 127!",
    };
    // Kinds 0 and 6 lie just outside the known 1 to 5: they ring the bell too but leave the row
    // blank.
    for (int kind = 0; kind <= 6; ++kind) {
        const unsigned bells = video().bells();
        show_table_message(screen, kind);
        const bool known = kind >= 1 && kind <= 5;
        // The table of texts is indexed only for known kinds, since 0 and 6 would reach outside
        // it.
        const std::string expected = known ? std::string(texts[kind - 1]) : std::string();
        EXPECT_EQ(row(24), padded(std::string(21, ' ') + expected)) << kind;
        EXPECT_EQ(video().bells(), bells + 1) << kind;
        clear_table_message(screen);
        EXPECT_EQ(row(24), padded("")) << kind;
    }
}

// The first text has 42 characters and the second 41, so a leftover would be the exclamation mark
// at column 62.
TEST_F(Drawing, AShorterMessageLeavesNothingOfALongerOne) {
    show_table_message(screen, MESSAGE_DUPLICATE_NUMBER);
    show_table_message(screen, MESSAGE_NUMBER_RANGE);
    EXPECT_EQ(row(24), padded(std::string(21, ' ') + "   Alphabet numbers are between 1 and 16 "));
}

}  // namespace
}  // namespace zukcfg::fonttable::testing
