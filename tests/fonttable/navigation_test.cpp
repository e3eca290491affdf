#include "fonttable/navigation.h"

#include <cstdint>
#include <initializer_list>

#include "font_table_fixture.h"

namespace zukcfg::fonttable::testing {
namespace {

class Navigation : public FontTableTest {
protected:
    // Where the highlight stands when the table waits after the keys, and
    // that it is the only cell of the screen not in normal video.
    void expect_highlight_after(const std::vector<key_code>& moves, Cursor expected,
                                int last_alphabet) {
        press(moves);
        run_until_keys_run_out();
        EXPECT_EQ(reversed_cells(last_alphabet), std::vector<Cursor>{expected});
        EXPECT_EQ(cells_not_normal(),
                  font_table_layout[static_cast<std::size_t>(expected.row)].cell_width);
    }
};

TEST_F(Navigation, KeysMoveTheHighlightWithTheirWrapArounds) {
    struct Case {
        const char* what;
        int count_index;
        std::vector<key_code> keys;
        Cursor expected;
    };
    const key_code down = KEY_DOWN;
    const key_code tab = KEY_TAB;
    const Case cases[] = {
        {"first pass", 4, {}, {0, 0}},
        {"Home from row 5 column 3",
         4,
         {down, down, down, down, down, tab, tab, tab, KEY_HOME},
         {3, 0}},
        {"Home again",
         4,
         {down, down, down, down, down, tab, tab, tab, KEY_HOME, KEY_HOME},
         {0, 0}},
        {"PgDn from row 2 column 1", 4, {down, down, tab, KEY_PGDN}, {1, 13}},
        {"PgDn again", 4, {down, down, tab, KEY_PGDN, KEY_PGDN}, {4, 13}},
        {"Up on row 0", 4, {tab, tab, KEY_UP}, {0, 15}},  // one cell for all columns
        {"Down on row 15", 4, {tab, tab, KEY_UP, down}, {2, 0}},
        {"Enter on row 15", 4, {KEY_END, KEY_ENTER}, {0, 0}},
        {"Enter is next row", 4, {KEY_ENTER, KEY_ENTER}, {0, 2}},
        {"PgUp", 4, {down, down, down, KEY_PGUP}, {0, 0}},
        {"Left on column 0", 4, {KEY_LEFT}, {4, 0}},
        {"Right on column n", 4, {tab, tab, tab, tab, KEY_RIGHT}, {0, 0}},
        {"Tab on column n", 4, {KEY_LEFT, tab}, {0, 0}},
        {"one alphabet: Right", 0, {KEY_RIGHT}, {0, 0}},
        {"one alphabet: Left", 0, {KEY_LEFT}, {0, 0}},
        {"one alphabet: PgDn twice", 0, {KEY_PGDN, KEY_PGDN}, {0, 13}},
        {"a letter on the Printer row", 4, {KEY_UP, KEY_UP, 'x'}, {0, 14}},
        {"Right on the Printer row keeps the highlight", 4, {KEY_UP, KEY_UP, KEY_RIGHT}, {0, 14}},
        {"then Up lands in the new column", 4, {KEY_UP, KEY_UP, KEY_RIGHT, KEY_UP}, {1, 13}},
        {"column keys on the PFT row", 4, {KEY_UP, tab, tab, KEY_DOWN}, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_config(image());
        image().set_word(general::alphabet_count_index, static_cast<std::int16_t>(c.count_index));
        expect_highlight_after(c.keys, c.expected, c.count_index);
    }
}

TEST_F(Navigation, EscTakesTheHighlightOffAndLeavesTheScreenAsItIs) {
    press({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ESC});
    run_table();
    EXPECT_EQ(cells_not_normal(), 0);
    EXPECT_EQ(cell(table_row::justify, 0), "   Yes  ");
}

TEST_F(Navigation, EscStoresTheWorkingCopiesIntoThePrinterSelectedThen) {
    press({KEY_UP, KEY_UP, KEY_UP});  // row 13: Printer Font 6
    type("X1");
    press({KEY_F2, KEY_LEFT});  // printer 1, column 4
    type("X2");
    press({KEY_END});
    type("D:\\X2");
    press({KEY_ESC});
    run_table();
    EXPECT_EQ(printer_font(0, 0, 5), "X1");
    EXPECT_EQ(printer_font(1, 4, 5), "X2");
    EXPECT_EQ(text(printer_set::directory(1)), "D:\\X2");
    EXPECT_EQ(text(printer_set::directory(0)), "");
    EXPECT_EQ(image().word(general::printer_index), 1);
}

// In a UTF-8 terminal an i grave, an i diaeresis and a one quarter are
// the code page 437 bytes 141, 139 and 172: the codes of Esc, Backspace
// and F1. No cell takes them, and they are no keys.
TEST_F(Navigation, CharactersAboveAsciiActAsNoKey) {
    fill_distinct_record();
    press({KEY_END, KEY_HOME});  // the name cell, the cursor after its text
    press({KEY_DOWN, KEY_UP, KEY_END});
    for (const std::uint8_t ch : std::initializer_list<std::uint8_t>{141, 139, 172, 130}) {
        console.push({ch, 0});
    }
    run_until_keys_run_out();
    EXPECT_EQ(cell(table_row::name, 0), "NAME0   ");
    EXPECT_EQ(image().word(general::printer_index), 0);
    EXPECT_EQ(reversed_cells(), (std::vector<Cursor>{{table_row::name, 0}}));
}

}  // namespace
}  // namespace zukcfg::fonttable::testing
