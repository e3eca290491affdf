/*
 * Edits single cells of the font table through queued keys, then compares the record with what the
 * screen shows. Tests whose keys finish with an accepted Esc call run_table, while those that must
 * catch the table still waiting call run_until_keys_run_out. Spacing and justify share one byte,
 * so the spacing tests also watch the bit they must not touch.
 */
#include "fonttable/cell_editors.h"

#include "font_table_fixture.h"

namespace zukcfg::fonttable::testing {
namespace {

const std::string spacing_message =
    padded(std::string(21, ' ') + "   Spacing numbers are between 0 and 127!");

class CellEditors : public FontTableTest {
protected:
    // Counts on the cursor starting at row 0, column 0: two Downs reach the spacing row, and each
    // Tab moves one alphabet to the right.
    void go_to_spacing_of(int alphabet) {
        press({KEY_DOWN, KEY_DOWN});
        for (int a = 0; a < alphabet; ++a) press({KEY_TAB});
    }
};

TEST_F(CellEditors, ASpacingAbove127CannotBeLeft) {
    // 0x82 is spacing 2 in the low seven bits plus the justify bit.
    image().set_byte(general::spacing_justify(1), 0x82);
    go_to_spacing_of(1);
    type("200");
    press({KEY_DOWN});
    run_until_keys_run_out();
    EXPECT_EQ(cell(table_row::spacing, 1), "   200  ");
    EXPECT_EQ(row(24), spacing_message);
    EXPECT_EQ(video().bells(), 1u);
    // A refused spacing stays on the screen only; the record keeps its old byte.
    EXPECT_EQ(image().byte(general::spacing_justify(1)), 0x82);
    // Still in the spacing field, on its first digit.
    EXPECT_EQ(video().cursor_column(), cell_position(1, table_row::spacing).column + 3);
    EXPECT_EQ(video().cursor_row(), 8);
    EXPECT_EQ(reversed_cells(), (std::vector<Cursor>{{1, table_row::spacing}}));
}

TEST_F(CellEditors, EveryKeyIsCheckedAndAValidSpacingKeepsTheJustifyBit) {
    for (const key_code leaving : {KEY_ESC, KEY_TAB, KEY_F2, KEY_ALT_F1}) {
        reset_config(image());
        image().set_byte(general::spacing_justify(1), 0x82);
        go_to_spacing_of(1);
        type("200");
        press({leaving});
        // After the refusal the cursor is back on the first digit, so 12 overwrites 200 to 120 and
        // Del takes the 0 away. Had the leaving key been accepted, these keys would land in
        // another cell or find the table ended.
        type("12");
        press({KEY_DEL, KEY_DOWN});
        run_until_keys_run_out();
        EXPECT_EQ(image().byte(general::spacing_justify(1)), 0x80 | 12) << leaving;
        EXPECT_EQ(cell(table_row::spacing, 1), "   12   ");
        EXPECT_EQ(row(24), padded(""));
        EXPECT_EQ(reversed_cells(), (std::vector<Cursor>{{1, table_row::justify}}));
    }
}

TEST_F(CellEditors, AnEmptiedSpacingIsZero) {
    image().set_byte(general::spacing_justify(0), 99);
    go_to_spacing_of(0);
    // The third Del meets a field that is already empty, as 99 has only two digits.
    press({KEY_DEL, KEY_DEL, KEY_DEL, KEY_ENTER, KEY_ESC});
    run_table();
    EXPECT_EQ(image().byte(general::spacing_justify(0)), 0);
    EXPECT_EQ(cell(table_row::spacing, 0), "   0    ");
}

// Bit 7 of the shared byte set means "No" for justify: 0x05 becomes 0x85, and 0xFF becomes 0x7F
// with its spacing bits intact.
TEST_F(CellEditors, ListCellsChangeOnlyTheirBits) {
    struct Case {
        int row;
        key_code step;
        std::size_t offset;
        std::uint8_t before;
        std::uint8_t after;
        std::string shown;
    };
    const Case cases[] = {
        {table_row::justify, '+', general::spacing_justify(0).offset, 0x05, 0x85, "   No   "},
        {table_row::justify, ' ', general::spacing_justify(0).offset, 0xFF, 0x7F, "   Yes  "},
        {table_row::direction, '-', alphabet::direction(0).offset, 1, 0, "  \x11---  "},
        {table_row::direction, '+', alphabet::direction(0).offset, 0, 1, "  ---\x10  "},
    };
    for (const Case& c : cases) {
        reset_config(image());
        image().all()[c.offset] = c.before;
        for (int r = 0; r < c.row; ++r) press({KEY_DOWN});
        press({c.step, KEY_ESC});
        run_table();
        EXPECT_EQ(image().all()[c.offset], c.after) << c.row << " " << c.step;
        EXPECT_EQ(cell(c.row, 0), c.shown);
    }
}

TEST_F(CellEditors, NamesRefuseWhatDirectoriesAccept) {
    type("a:b\\c");
    press({KEY_END});
    type("C:\\FONTS");
    press({KEY_ESC});
    run_table();
    EXPECT_EQ(text(alphabet::name(0)), "abc");
    EXPECT_EQ(text(pft_directory), "C:\\FONTS");
    // What is typed on the PFT row reaches printer 0's own directory by the time the table ends.
    EXPECT_EQ(text(printer_set::directory(0)), "C:\\FONTS");
}

TEST_F(CellEditors, TheDirectoryEditorNeverWritesItsLastByte) {
    const std::string full(64, 'd');
    set_text(printer_set::directory(0), full);
    // Set after set_text, which zeroes the whole field. The two end bytes differ, so a copy of the
    // full field in either direction would show.
    image().text(printer_set::directory(0)).back() = '\x5A';
    image().text(pft_directory).back() = '\x7B';
    press({KEY_END, KEY_END});
    type("xyz");
    press({KEY_ESC});
    run_table();
    EXPECT_EQ(image().text(pft_directory).back(), '\x7B');
    EXPECT_EQ(image().text(printer_set::directory(0)).back(), '\x5A');
    EXPECT_EQ(text(printer_set::directory(0)).size(), 64u);
}

}  // namespace
}  // namespace zukcfg::fonttable::testing
