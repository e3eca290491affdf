// A damaged file loads as it is: the table shows what it cannot use as a
// placeholder, indexes nothing out of range, and saves what the user does
// not touch exactly as it was loaded.
#include "fonttable/font_table_screen.h"

#include "font_table_fixture.h"
#include "support/records.h"

namespace zukcfg::fonttable::testing {
namespace {

// Puts values into the record that the table can neither index with nor show, then checks the
// screen and the bytes. Tests call damage or set single words before the run, because the table
// reads the record on entry.
class DamagedRecord : public FontTableTest {
protected:
    // Damaged count, printer and direction, a number too wide for its
    // cell and texts without a terminator.
    void damage() {
        // Valid count words run from 0 to 4, so 7 is too high; 42 likewise names no printer, and a
        // direction is 0 or 1.
        image().set_word(general::alphabet_count_index, 7);
        image().set_word(general::printer_index, 42);
        image().set_word(alphabet::direction(1), 5);
        // Would be shown as 201, which has three digits where the cell has room for two.
        image().set_word(alphabet::number(2), 200);
        // Filling the field to its last byte leaves no terminator, so only the field's size can
        // end the text.
        std::ranges::fill(image().text(alphabet::name(0)), 'N');
        std::ranges::fill(image().text(pft_directory), 'p');
        std::ranges::fill(image().text(printer_set::directory(0)), 'q');
    }
    // Down through every row of every column, then Esc.
    void walk_every_cell() {
        for (int a = 0; a < 5; ++a) {
            // One Down for each row makes a full turn back to the name row, from where Tab starts
            // the next column. The numbers have to pass their checks, or the walk sticks in row 1.
            for (int r = 0; r < table_row::count; ++r) press({KEY_DOWN});
            press({KEY_TAB});
        }
        press({KEY_ESC});
    }
};

TEST_F(DamagedRecord, ShowsPlaceholdersAndKeepsEveryByte) {
    damage();
    const ConfigImage loaded = image();
    press({KEY_ESC});
    run_table();
    // Even the working copies stay as they were, because printer 42 has no set to load them from.
    EXPECT_TRUE(image() == loaded);
    EXPECT_EQ(text_at(70, 6, 1), "\xBA") << "all five alphabets";
    EXPECT_EQ(row(22), padded("Printer       : " + std::string(17, '?')));
    // The field is longer than the 64 columns left after the label, so the text is cut at the edge
    // of the screen.
    EXPECT_EQ(row(23), padded("PFT Directory : " + std::string(64, 'p')));
    EXPECT_EQ(cell(table_row::name, 0), "NNNNNNNN");
    EXPECT_EQ(cell(table_row::direction, 1), "????????");
    EXPECT_EQ(cell(table_row::number, 2), "   ??   ");
}

// One is added for display, so -1 shows as 0 and 98 as 99, the highest that two digits hold. Both
// lie outside 1 to 16, yet Esc on the name row ends the run: the check belongs to leaving the
// number row.
TEST_F(DamagedRecord, NumbersThatStillFitAreShown) {
    image().set_word(alphabet::number(3), -1);
    image().set_word(alphabet::number(4), 98);
    press({KEY_ESC});
    run_table();
    EXPECT_EQ(cell(table_row::number, 3), "   0    ");
    EXPECT_EQ(cell(table_row::number, 4), "   99   ");
}

TEST_F(DamagedRecord, AnyDamagedCountShowsFiveAlphabetsAndStays) {
    // Just below the valid range, just above it, and a value that needs both bytes of the word.
    for (const std::int16_t count : {std::int16_t{-1}, std::int16_t{5}, std::int16_t{300}}) {
        reset_config(image());
        image().set_word(general::alphabet_count_index, count);
        walk_every_cell();
        run_table();
        // Column 70 is the right edge of the fifth alphabet's frame; with fewer columns it would
        // be blank.
        EXPECT_EQ(text_at(70, 19, 1), "\xBA") << count;
        EXPECT_EQ(image().word(general::alphabet_count_index), count);
    }
}

TEST_F(DamagedRecord, WalkingEveryCellOfABusyRecordChangesNothing) {
    // Every value damaged but the numbers, which must pass their checks
    // for the walk to leave row 1.
    session.config_image = zukcfg::testing::image_of(zukcfg::testing::busy_record());
    for (int a = 0; a < 5; ++a) image().set_word(alphabet::number(a), static_cast<std::int16_t>(a));
    const ConfigImage loaded = image();
    walk_every_cell();
    run_table();
    EXPECT_TRUE(image() == loaded);
}

TEST_F(DamagedRecord, AValidPrinterLoadsItsWorkingCopiesAndNothingElseChanges) {
    session.config_image = zukcfg::testing::image_of(zukcfg::testing::busy_record());
    image().set_word(general::printer_index, 3);
    image().set_word(general::alphabet_count_index, 1);
    // Worked out before the run, from the same printer and last alphabet that the two words above
    // give the table.
    const ConfigImage expected = with_working_copies_of(3, 1);
    press({KEY_ESC});
    run_table();
    EXPECT_TRUE(image() == expected);
    EXPECT_FALSE(image() == zukcfg::testing::image_of(zukcfg::testing::busy_record()));
}

// The placeholder stands for a number that was never typed. Leaving it alone, deleting in it, or
// typing a digit and taking it back must all keep the stored 200, and a vertical key is refused as
// long as it is there.
TEST_F(DamagedRecord, AnUntouchedPlaceholderKeepsTheStoredNumber) {
    struct Case {
        const char* what;
        std::vector<key_code> keys;  // on the number cell of column 2
        std::int16_t stored;
        bool message;
    };
    const Case cases[] = {
        {"a column key", {KEY_RIGHT}, 200, false},
        {"a vertical key is refused", {KEY_DOWN}, 200, true},
        {"refused again", {KEY_DOWN, KEY_UP}, 200, true},
        {"a typed number replaces it", {'3', KEY_DOWN}, 2, false},
        // The placeholder is no text to edit: what is typed is the number.
        {"two digits", {'1', '6', KEY_DOWN}, 15, false},
        {"a digit in insert mode", {KEY_INS, '7', KEY_INS, KEY_DOWN}, 6, false},
        {"nothing to delete", {KEY_DEL, KEY_DEL, KEY_DOWN}, 200, true},
        {"a digit typed and taken back", {'7', KEY_BACKSPACE, KEY_DOWN}, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_config(image());
        image().set_word(alphabet::number(2), 200);
        // Down comes first and the Tabs after it, since Tab skips the number checks and so can
        // cross row 1 to the damaged cell.
        press({KEY_DOWN, KEY_TAB, KEY_TAB});
        press(c.keys);
        run_until_keys_run_out();
        EXPECT_EQ(image().word(alphabet::number(2)), c.stored);
        // Eight characters are enough to tell the range message from the one about duplicates,
        // which begins differently.
        EXPECT_EQ(row(24).substr(21, 8), c.message ? "   Alpha" : "        ");
        if (c.stored == 200) {
            EXPECT_EQ(cell(table_row::number, 2), "   ??   ");
        }
    }
}

TEST_F(DamagedRecord, TheFirstDigitTypedTakesThePlaceholdersPlace) {
    image().set_word(alphabet::number(2), 200);
    press({KEY_DOWN, KEY_TAB, KEY_TAB, '9'});
    run_until_keys_run_out();
    EXPECT_EQ(cell(table_row::number, 2), "   9    ");
    // The digit went to the first place of the number field, and the cursor waits one place after
    // it.
    EXPECT_EQ(video().cursor_column(),
              cell_position(2, table_row::number).column + number_field_offset + 1);
}

// From a printer that does not exist, the next one is the first, 0, and the previous one the last,
// 10. Alt-F1 on the Printer row changes nothing, so the working copy still reads WORK.
TEST_F(DamagedRecord, PrinterKeysFromADamagedPrinterAndNoCopyMode) {
    struct Case {
        std::vector<key_code> keys;
        int printer;
        std::string fonts_shown;
    };
    const Case cases[] = {
        {{KEY_F2}, 0, "S0"},
        {{KEY_F1}, 10, "S10"},
        {{KEY_UP, KEY_UP, '-'}, 10, "S10"},
        {{KEY_UP, KEY_UP, KEY_ALT_F1}, 42, "WORK"},
    };
    for (const Case& c : cases) {
        reset_config(image());
        image().set_word(general::printer_index, 42);
        set_text(alphabet::printer_font(0, 0), "WORK");
        // A font row starts with the alphabet's first font, so a field of nine bytes at its offset
        // is that font's name.
        set_text({printer_set::font_row(0, 0), 9}, "S0");
        set_text({printer_set::font_row(10, 0), 9}, "S10");
        ConfigImage loaded = image();
        press(c.keys);
        run_until_keys_run_out();
        EXPECT_EQ(image().word(general::printer_index), c.printer);
        EXPECT_EQ(text(alphabet::printer_font(0, 0)), c.fonts_shown);
        EXPECT_EQ(cell(table_row::first_printer_font, 0), padded(c.fonts_shown, 8));
        EXPECT_EQ(row(22).substr(0, 16), "Printer       : ");
        EXPECT_EQ(row(24), padded(""));
        // The working copies had no set to go to.
        const auto sets = [](ConfigImage& record) {
            return record.bytes(layout::printer_font_sets,
                                layout::printer_font_set_size * layout::printer_count);
        };
        EXPECT_TRUE(std::ranges::equal(sets(image()), sets(loaded)));
    }
}

// Plus goes to 0, the first entry of the list, and not from -3 to -2.
TEST_F(DamagedRecord, ADamagedDirectionStepsIntoTheList) {
    image().set_word(alphabet::direction(0), -3);
    press({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, '+', KEY_ESC});
    run_table();
    EXPECT_EQ(image().word(alphabet::direction(0)), 0);
    EXPECT_EQ(cell(table_row::direction, 0), "  \x11---  ");
}

}  // namespace
}  // namespace zukcfg::fonttable::testing
