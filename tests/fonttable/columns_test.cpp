/*
 * Covers what concerns whole columns: the checks on alphabet numbers, the column mark, and the
 * exchange of two columns. Keys go through the real table loop, and the results are read from row
 * 24, the bell count, the reversed cells and the record. An exchange needs a mark made earlier in
 * the same run, so its tests move to one column, mark it, move on and exchange. Screen comparisons
 * start every run from a reset record.
 */
#include "fonttable/columns.h"

#include <algorithm>

#include "font_table_fixture.h"

namespace zukcfg::fonttable::testing {
namespace {

// Messages start at column 21 of row 24, and the rest of the 80 columns must be blank.
std::string message_line(std::string_view text) {
    return padded(std::string(21, ' ') + std::string(text));
}
const std::string no_message = padded("");
const std::string range_message = message_line("   Alphabet numbers are between 1 and 16 ");
const std::string unique_message = message_line("  Each alphabet must have a unique number!");

class AlphabetNumbers : public FontTableTest {};

// The record holds each number less one, so a typed 17 is stored as 16 and an emptied cell as -1.
// A refused number is stored all the same; the check only keeps the cursor from leaving.
TEST_F(AlphabetNumbers, LeavingACellChecksEveryShownNumber) {
    struct Case {
        const char* what;
        // The number of alphabets less one: 4 shows five columns, 1 shows two.
        int count_index;
        std::vector<key_code> keys;  // from row 1 of column 0, numbers 1..5 shown
        std::string message;
        Cursor highlight;
        std::string shown;  // the cell of column 0
        std::int16_t stored;
        // Cases that leave this out expect one refusal; those that expect none must give 0.
        unsigned bells = 1;
    };
    // Typing overwrites, so 2 typed on the shown 1 gives 2. In the corrected case the refused 17
    // loses its 1 to Del, and 6 then replaces the 7, giving 6, which no other shown alphabet has.
    const key_code del = KEY_DEL;
    // clang-format off
    const Case cases[] = {
        {"17 and Down", 4, {'1', '7', KEY_DOWN}, range_message, {0, 1}, "   17   ", 16},
        {"emptied and Enter", 4, {del, del, KEY_ENTER}, range_message, {0, 1}, "   0    ", -1},
        {"a duplicate and Up", 4, {'2', KEY_UP}, unique_message, {0, 1}, "   2    ", 1},
        {"a duplicate and Esc", 4, {'2', KEY_ESC}, unique_message, {0, 1}, "   2    ", 1},
        {"Tab skips the checks", 4, {'2', KEY_TAB}, no_message, {1, 1}, "   2    ", 1, 0},
        {"Left skips the checks", 4, {'0', KEY_HOME, KEY_LEFT}, no_message, {4, 1}, "   0    ", -1, 0},
        {"and the next vertical key checks", 4, {'2', KEY_TAB, KEY_DOWN}, unique_message, {1, 1},
         "   2    ", 1},
        {"a corrected number is taken", 4, {'1', '7', KEY_DOWN, del, '6', KEY_DOWN}, no_message,
         {0, 2}, "   6    ", 5, 1},
        {"16 is the highest", 4, {'1', '6', KEY_DOWN}, no_message, {0, 2}, "   16   ", 15, 0},
        {"an alphabet beyond n may share it", 1, {'3', KEY_DOWN}, no_message, {0, 2}, "   3    ", 2, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_config(image());
        image().set_word(general::alphabet_count_index, static_cast<std::int16_t>(c.count_index));
        // The bell count is compared with its value before the run, because the video object
        // serves all the cases.
        const unsigned bells = video().bells();
        press({KEY_DOWN});
        press(c.keys);
        run_until_keys_run_out();
        EXPECT_EQ(row(24), c.message);
        EXPECT_EQ(video().bells(), bells + c.bells);
        // Looks only at the columns this case shows.
        EXPECT_EQ(reversed_cells(c.count_index), std::vector<Cursor>{c.highlight});
        EXPECT_EQ(cell(table_row::number, 0), c.shown);
        EXPECT_EQ(image().word(alphabet::number(0)), c.stored);
    }
}

class ColumnExchange : public FontTableTest {
protected:
    // The base set-up resets the record, so the distinct values have to be filled in after it.
    void SetUp() override {
        FontTableTest::SetUp();
        fill_distinct_record();
    }
    // Runs the table to its end; the cursor starts at row 0, column 0.
    void mark_and_exchange(int marked, int other) {
        // Needs marked to be no greater than other, since the cursor only tabs to the right. For 1
        // and 4 that is one Tab, the mark, three Tabs and the exchange.
        for (int a = 0; a < marked; ++a) press({KEY_TAB});
        press({KEY_ALT_F1});
        for (int a = marked; a < other; ++a) press({KEY_TAB});
        press({KEY_ALT_F3, KEY_ESC});
        run_table();
    }
};

// Both ranges have the same size and must not overlap.
void swap_bytes(ConfigImage& image, std::size_t first, std::size_t second, std::size_t size) {
    std::ranges::swap_ranges(image.bytes(first, size), image.bytes(second, size));
}

TEST_F(ColumnExchange, MovesEverythingOfBothAlphabetsInEveryPrinterSet) {
    // With the working copies loaded from printer 0, as the table does.
    ConfigImage expected = with_working_copies_of(0, 4);
    swap_bytes(expected, alphabet::at(1, 0), alphabet::at(4, 0), layout::alphabet_entry_size);
    // The spacing and justify byte lies outside the alphabet entry and needs a swap of its own.
    swap_bytes(expected, general::spacing_justify(1).offset, general::spacing_justify(4).offset, 1);
    // The font rows change places in all printer sets, not only in that of the current printer;
    // otherwise the alphabets would get each other's fonts after a change of printer.
    for (int p = 0; p < layout::printer_count; ++p) {
        swap_bytes(expected, printer_set::font_row(p, 1), printer_set::font_row(p, 4),
                   layout::font_row_size);
    }
    mark_and_exchange(1, 4);
    EXPECT_TRUE(image() == expected);
    std::string numbers;
    for (int a = 0; a < 5; ++a) numbers += cell(table_row::number, a);
    // Columns 1 and 4 held the numbers 2 and 5, which have now changed places.
    EXPECT_EQ(numbers, "   1       5       3       4       2    ");
    EXPECT_EQ(cell(table_row::name, 1), "NAME4   ");
    EXPECT_EQ(cell(table_row::first_printer_font, 4), "P0A1F0  ");
}

TEST_F(ColumnExchange, UnstoredFontEditsMoveWithTheirAlphabet) {
    press({KEY_UP, KEY_UP, KEY_UP});  // Printer Font 6 of column 0
    type("EDITED");
    press({KEY_ALT_F1, KEY_TAB, KEY_TAB, KEY_ALT_F3});
    run_until_keys_run_out();  // stored with the exchange, not only on leaving
    EXPECT_EQ(printer_font(0, 2, 5), "EDITED");
    // Column 0 now has what was column 2's sixth font, so both directions of the swap reached
    // printer 0's set.
    EXPECT_EQ(printer_font(0, 0, 5), "P0A2F5");
    EXPECT_EQ(text(alphabet::printer_font(2, 5)), "EDITED");
}

// The mark belongs to the position, not to the alphabet: column 1 stays reversed although it now
// shows NAME3.
TEST_F(ColumnExchange, TheMarkStaysOnItsScreenColumn) {
    press({KEY_TAB, KEY_ALT_F1, KEY_TAB, KEY_TAB, KEY_ALT_F3, KEY_PGDN});
    run_until_keys_run_out();
    std::vector<Cursor> marked;
    for (int r = 0; r <= 13; ++r) marked.push_back({1, r});
    marked.push_back({3, 13});  // the cursor
    // Sorted by row and then column, the order in which reversed_cells reports.
    std::ranges::sort(marked, {}, [](Cursor c) { return std::pair(c.row, c.column); });
    EXPECT_EQ(reversed_cells(), marked);
    EXPECT_EQ(cell(table_row::name, 1), "NAME3   ");
}

class ColumnMark : public FontTableTest {
protected:
    // The whole screen, characters and attributes.
    std::vector<console::Cell> screen_after(const std::vector<key_code>& moves) {
        // A fresh record for each run makes two screens comparable cell by cell. The moves must
        // leave the table waiting, so they may not end it.
        reset_config(image());
        press(moves);
        run_until_keys_run_out();
        return {video().cells().begin(), video().cells().end()};
    }
};

TEST_F(ColumnMark, UnmarkRestoresExactlyTheFourteenCells) {
    // Two Ups from row 0 wrap round to the Printer row. Unmarking is tried from there and from
    // inside the marked column, where the cursor's own highlight lies on one of the cells.
    const auto unmarked = screen_after({KEY_TAB, KEY_UP, KEY_UP});
    EXPECT_EQ(screen_after({KEY_TAB, KEY_ALT_F1, KEY_UP, KEY_UP, KEY_ALT_F2}), unmarked);
    EXPECT_EQ(screen_after({KEY_TAB, KEY_ALT_F1, KEY_DOWN, KEY_UP, KEY_ALT_F2, KEY_UP, KEY_UP}),
              unmarked);
}

TEST_F(ColumnMark, AMarkedColumnIsItsCellsInReverseVideo) {
    screen_after({KEY_TAB, KEY_ALT_F1, KEY_UP, KEY_UP});
    std::vector<Cursor> marked;
    for (int r = 0; r <= 13; ++r) marked.push_back({1, r});
    marked.push_back({0, table_row::printer});
    EXPECT_EQ(reversed_cells(), marked);
    // Fourteen cells of eight characters and the 17 characters of the printer name under the
    // cursor make 129. A reversed frame or label would raise the count.
    EXPECT_EQ(cells_not_normal(), 14 * 8 + 17);
}

// One Up from row 0 wraps to the PFT row, where Alt-F2 has to leave the mark as it is.
TEST_F(ColumnMark, UnmarkDoesNothingOnThePftRow) {
    const auto marked = screen_after({KEY_ALT_F1, KEY_UP});
    EXPECT_EQ(screen_after({KEY_ALT_F1, KEY_UP, KEY_ALT_F2}), marked);
}

TEST_F(ColumnMark, MessagesForASecondMarkAndForExchangingTheMarkedColumn) {
    struct Case {
        std::vector<key_code> keys;
        std::string message;
    };
    const Case cases[] = {
        {{KEY_ALT_F1, KEY_ALT_F1}, message_line("     You have already marked a column!")},
        {{KEY_ALT_F1, KEY_UP, KEY_ALT_F1}, message_line("     You have already marked a column!")},
        {{KEY_ALT_F1, KEY_DOWN, KEY_ALT_F3},
         message_line("    You cannot exchange a marked column!")},
        // Cleared after the next cell edit.
        {{KEY_ALT_F1, KEY_ALT_F1, KEY_DOWN}, no_message},
    };
    for (const Case& c : cases) {
        const unsigned bells = video().bells();
        screen_after(c.keys);
        EXPECT_EQ(row(24), c.message);
        // The last case rings once as well, though its message is gone again by the time the keys
        // run out.
        EXPECT_EQ(video().bells(), bells + 1);
        // The cursor stands on the last font row in none of these cases, so reverse video there
        // can come only from the mark.
        EXPECT_EQ(cell_attr(table_row::last_printer_font, 0), 0x70) << "still marked";
        EXPECT_EQ(image().word(alphabet::number(0)), 0) << "nothing exchanged";
        EXPECT_EQ(row(22).substr(0, 16), "Printer       : ") << "no copy mode";
    }
}

// Shift-F1..F3 stand in for Alt-F1..F3 where the desktop takes those.
TEST_F(ColumnMark, ShiftF1MarksShiftF2UnmarksShiftF3Exchanges) {
    EXPECT_EQ(screen_after({KEY_TAB, KEY_SHIFT_F1, KEY_UP, KEY_UP}),
              screen_after({KEY_TAB, KEY_ALT_F1, KEY_UP, KEY_UP}));
    EXPECT_EQ(screen_after({KEY_TAB, KEY_SHIFT_F1, KEY_UP, KEY_UP, KEY_SHIFT_F2}),
              screen_after({KEY_TAB, KEY_UP, KEY_UP}));
    // The exchange is checked in the record: alphabets 1 and 2 start with the stored numbers 1 and
    // 2 and end with 2 and 1.
    screen_after({KEY_TAB, KEY_SHIFT_F1, KEY_TAB, KEY_SHIFT_F3});
    EXPECT_EQ(image().word(alphabet::number(1)), 2);
    EXPECT_EQ(image().word(alphabet::number(2)), 1);
}

TEST_F(ColumnMark, ExchangeWithoutAMarkDoesNothing) {
    const auto before = screen_after({KEY_TAB});
    // Copied after the first run, when the working copies loaded on entry are already in the
    // record.
    const ConfigImage record = image();
    EXPECT_EQ(screen_after({KEY_TAB, KEY_ALT_F3}), before);
    EXPECT_TRUE(image() == record);
    EXPECT_EQ(video().bells(), 0u);
}

}  // namespace
}  // namespace zukcfg::fonttable::testing
