/*
 * Checks how the font table steps through its eleven printers and how copy mode carries one
 * printer's font set onto another. A test fills the record, queues its keys and then runs the
 * table, which reads them; the record and the screen cells are compared afterwards. A run ends
 * either with KEY_ESC, which leaves the table, or when the keys run out, which leaves it waiting
 * with its highlight in view. CopyMode queues the keys that open copy mode in SetUp, so the keys
 * its tests add are read inside that mode.
 */
#include "fonttable/printer_sets.h"

#include <algorithm>
#include <numeric>

#include "font_table_fixture.h"
#include "record/choice_lists.h"

namespace zukcfg::fonttable::testing {
namespace {

// Exactly 80 characters, since it is compared with the whole of row 24.
const std::string copy_prompt =
    "    Use F1 and F2 to select printer, Alt-F3 to Copy, Alt-F2 or ESC to cancel.   ";
// The column heads stand 9 cells apart from column 29, so F5 starts at column 65. Row 4 has to
// read like this once a copy has ended.
const std::string heads = padded(std::string(29, ' ') + "F1       F2       F3       F4       F5");

class PrinterStepping : public FontTableTest {
protected:
    void SetUp() override {
        FontTableTest::SetUp();
        fill_distinct_record();
    }
};

TEST_F(PrinterStepping, KeysStepThroughTheElevenPrintersWrappingRound) {
    struct Case {
        int from;
        std::vector<key_code> keys;
        int to;
    };
    const std::vector<key_code> printer_row = {KEY_UP, KEY_UP};
    // From row 0 the first KEY_UP wraps to row 15 and the second reaches the Printer row, 14,
    // where '+', ' ' and '-' step the printer.
    auto on_printer_row = [&](key_code key) {
        std::vector<key_code> keys = printer_row;
        keys.push_back(key);
        return keys;
    };
    // The printers have indexes 0 to 10, so a step up from 10 gives 0 and a step down from 0 gives
    // 10. A letter on the Printer row leaves the 5 alone.
    const Case cases[] = {
        {10, {KEY_F2}, 0},
        {0, {KEY_F1}, 10},
        {5, {KEY_DOWN, KEY_DOWN, KEY_F2}, 6},  // F1 and F2 act on every row
        {5, on_printer_row('+'), 6},
        {5, on_printer_row(' '), 6},
        {0, on_printer_row('-'), 10},
        {5, on_printer_row('x'), 5},
    };
    for (const Case& c : cases) {
        fill_distinct_record();
        image().set_word(general::printer_index, static_cast<std::int16_t>(c.from));
        press(c.keys);
        run_until_keys_run_out();
        const std::string to = std::to_string(c.to);
        EXPECT_EQ(image().word(general::printer_index), c.to) << c.from;
        EXPECT_EQ(text_at(16, 22, 17), record::printer_names[static_cast<std::size_t>(c.to)]);
        // The cell is 8 wide: P6A3F0 has 6 characters and takes two blanks, P10A3F0 has 7 and
        // takes one.
        EXPECT_EQ(cell(table_row::first_printer_font, 3),
                  "P" + to + "A3F0" + (c.to < 10 ? "  " : " "));
        EXPECT_EQ(row(23), padded("PFT Directory : DIR" + to));
    }
}

// Three KEY_UP from row 0 reach row 13, the sixth printer font. Six KEY_DEL empty its name,
// P3A0F5, so the stored text is just what was typed. Printer 3 must still be selected, or one of
// the characters has acted as a step.
TEST_F(PrinterStepping, PlusInAFontCellIsACharacterOfTheName) {
    image().set_word(general::printer_index, 3);
    press({KEY_UP, KEY_UP, KEY_UP, KEY_DEL, KEY_DEL, KEY_DEL, KEY_DEL, KEY_DEL, KEY_DEL});
    type("+ -");
    press({KEY_ESC});
    run_table();
    EXPECT_EQ(image().word(general::printer_index), 3);
    EXPECT_EQ(printer_font(3, 0, 5), "+ -");
}

// Typing ABC over P3A0F0 replaces its first three characters, hence ABC0F0. The run ends without
// KEY_ESC, so the step to printer 4 must itself store the name under printer 3 before it shows
// P4A0F0.
TEST_F(PrinterStepping, AFontTypedUnderOnePrinterComesBackWithIt) {
    for (const bool back_again : {false, true}) {
        fill_distinct_record();
        image().set_word(general::printer_index, 3);
        for (int r = 0; r < table_row::first_printer_font; ++r) press({KEY_DOWN});
        type("ABC");
        press({KEY_F2});
        if (back_again) press({KEY_F1});
        run_until_keys_run_out();
        EXPECT_EQ(printer_font(3, 0, 0), "ABC0F0");
        EXPECT_EQ(cell(table_row::first_printer_font, 0), back_again ? "ABC0F0  " : "P4A0F0  ");
    }
}

class CopyMode : public FontTableTest {
protected:
    // The opening keys are merely queued here. Nothing reads them until the table runs, so a test
    // can still change the record first.
    void SetUp() override {
        FontTableTest::SetUp();
        fill_distinct_record();
        image().set_word(general::printer_index, 2);
        press({KEY_UP, KEY_UP, KEY_ALT_F1});
    }
    // Printer p's set: all its font rows and its whole directory.
    std::vector<std::uint8_t> font_set(int printer) {
        // The bytes are returned in a vector of their own, so a set taken before the run keeps its
        // old contents for comparison.
        const auto bytes =
            image().bytes(printer_set::font_row(printer, 0), layout::printer_font_set_size);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(CopyMode, CopiesTheShownAlphabetsAndTheDirectoryOntoTheDestination) {
    const auto source = font_set(2);
    auto expected = source;
    const auto destination = font_set(4);
    // The copy leaves this byte of the destination as it was, while the rest of the set comes from
    // the source.
    expected.back() = destination.back();  // the 66th byte of the directory
    press({KEY_F2, KEY_F2, KEY_ALT_F3});
    run_until_keys_run_out();
    EXPECT_EQ(font_set(4), expected);
    EXPECT_EQ(font_set(2), source);
    EXPECT_EQ(image().word(general::printer_index), 4);
    EXPECT_EQ(row(22), padded("Printer       : C.Itoh DD        "));
    EXPECT_EQ(reversed_cells(), (std::vector<Cursor>{{0, table_row::printer}}));
    EXPECT_EQ(cells_not_normal(), 17);
    EXPECT_EQ(cell(table_row::first_printer_font, 0), "P2A0F0  ");
    EXPECT_EQ(row(23), padded("PFT Directory : DIR2"));
    EXPECT_EQ(row(24), padded(""));
    EXPECT_EQ(row(4), heads);
}

// Shift-F1..F3 stand in for Alt-F1..F3 where the desktop takes those.
class CopyModeByShift : public FontTableTest {};

TEST_F(CopyModeByShift, ShiftF1OpensItShiftF3CopiesAndShiftF2Cancels) {
    // The same script runs with the Alt keys and then with the Shift keys, each time from a
    // refilled record, and both must end in equal records.
    for (const auto& [by_alt, by_shift] :
         {std::pair(KEY_ALT_F3, KEY_SHIFT_F3), std::pair(KEY_ALT_F2, KEY_SHIFT_F2)}) {
        SCOPED_TRACE(by_alt);
        fill_distinct_record();
        image().set_word(general::printer_index, 2);
        press({KEY_UP, KEY_UP, KEY_ALT_F1, KEY_F2, KEY_F2, by_alt, KEY_ESC});
        run_table();
        const ConfigImage after_alt = image();

        fill_distinct_record();
        image().set_word(general::printer_index, 2);
        press({KEY_UP, KEY_UP, KEY_SHIFT_F1, KEY_F2, KEY_F2, by_shift, KEY_ESC});
        run_table();
        EXPECT_TRUE(image() == after_alt);
    }
    // The records would also be equal if neither key opened copy mode. The prompt on row 24 shows
    // that Shift-F1 does open it.
    press({KEY_UP, KEY_UP, KEY_SHIFT_F1});
    run_until_keys_run_out();
    EXPECT_EQ(row(24), copy_prompt);
}

// Count index 1 shows two alphabets, 0 and 1. KEY_ENTER copies their rows onto printer 3 and must
// leave rows 2 to 4 there as they were.
TEST_F(CopyMode, OnlyTheShownAlphabetsRowsAreCopied) {
    image().set_word(general::alphabet_count_index, 1);
    const auto destination = font_set(3);
    press({KEY_F2, KEY_ENTER});
    run_until_keys_run_out();
    const auto copied = font_set(3);
    const auto rows_2_to_4 = [](const std::vector<std::uint8_t>& set) {
        return std::vector<std::uint8_t>(set.begin() + 2 * layout::font_row_size,
                                         set.begin() + 5 * layout::font_row_size);
    };
    EXPECT_EQ(rows_2_to_4(copied), rows_2_to_4(destination));
    EXPECT_EQ(printer_font(3, 1, 5), "P2A1F5");
}

TEST_F(CopyMode, CancellingCopiesNothingAndSelectsTheSourceAgain) {
    // A copy is dropped by a cancel key, or by a confirming key while the destination is the
    // source. KEY_F2 and KEY_F1 go from 2 to 3 and back to 2.
    const std::vector<std::vector<key_code>> cancels = {
        {KEY_F2, KEY_ESC},
        {KEY_ENTER},
        {KEY_ALT_F3},
        {KEY_F2, KEY_F2, KEY_ALT_F2},
        {KEY_F2, KEY_F1, KEY_ALT_F3},  // back on the source: nothing to copy
    };
    // In the first pass SetUp's keys are still queued ahead, so copy mode gets KEY_UP, KEY_UP and
    // KEY_ALT_F1 once more and ignores them.
    for (const auto& keys : cancels) {
        fill_distinct_record();
        image().set_word(general::printer_index, 2);
        const ConfigImage before = with_working_copies_of(2, 4);
        press({KEY_UP, KEY_UP, KEY_ALT_F1});
        press(keys);
        press({KEY_ESC});
        run_table();
        EXPECT_TRUE(image() == before) << keys.size();
        EXPECT_EQ(row(22), padded("Printer       : Epson LQ / NEC P5"));
        EXPECT_EQ(cell(table_row::first_printer_font, 4), "P2A4F0  ");
        EXPECT_EQ(row(24), padded(""));
        EXPECT_EQ(cells_not_normal(), 0);
    }
}

TEST_F(CopyMode, ShowsSourceAndDestinationAndIgnoresTheTableKeys) {
    press({KEY_F2});
    run_until_keys_run_out();
    const std::vector<console::Cell> shown(video().cells().begin(), video().cells().end());
    EXPECT_EQ(row(24), copy_prompt);
    EXPECT_EQ(row(22), padded("Copy from     : Epson LQ / NEC P5  Copy to:      : "
                              "IBM Graphics DD  "));
    EXPECT_EQ(cell(table_row::first_printer_font, 0), "P3A0F0  ");
    std::vector<int> reversed;
    for (int c = 0; c < 80; ++c) {
        if (attr_at(c, 22) == 0x70) reversed.push_back(c);
    }
    // Both names are 17 cells wide, the source at columns 16 to 32 and the destination at 51 to
    // 67. The total of 34 then rules out a highlight on another row.
    std::vector<int> names(17);
    std::iota(names.begin(), names.end(), 16);
    for (int c = 51; c < 68; ++c) names.push_back(c);
    EXPECT_EQ(reversed, names);
    EXPECT_EQ(cells_not_normal(), 34);

    // The second run repeats the first with table keys added after KEY_F2. Equal cells show that
    // copy mode ignored them.
    fill_distinct_record();
    image().set_word(general::printer_index, 2);
    press({KEY_UP, KEY_UP, KEY_ALT_F1, KEY_F2, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_HOME,
           KEY_PGDN, KEY_ALT_F1, 'x', KEY_F10});
    run_until_keys_run_out();
    EXPECT_EQ(std::vector<console::Cell>(video().cells().begin(), video().cells().end()), shown);
}

}  // namespace
}  // namespace zukcfg::fonttable::testing
