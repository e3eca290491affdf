/*
 * Runs the general options screen on scripted keys and compares the cells it draws, the item it
 * highlights and the bytes it stores. A run without KEY_ESC ends in ScriptExhausted at the next
 * wait with the highlight still on screen, and from that focus() finds the current item. KEY_ESC
 * leaves the screen with the highlight gone. A changed value reaches the record when its selection
 * ends, by a move or by KEY_ESC. Each run starts at item 0, but the record keeps what earlier runs
 * stored unless a test resets it.
 */
#include "options/general_screen.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options/option_tables.h"
#include "support/screen_fixture.h"

namespace zukcfg::options {
namespace {

using namespace screen;
namespace general = record::general;

// Black on light grey, the two halves of the normal 0x07 exchanged.
constexpr std::uint8_t reversed = 0x70;

// An 80-cell row with each text at its column, later texts over earlier.
std::string line(std::initializer_list<std::pair<int, std::string_view>> texts) {
    // Replacing keeps the length at 80 as long as no text runs past column 79.
    std::string cells(80, ' ');
    for (const auto& [column, text] : texts) {
        cells.replace(static_cast<std::size_t>(column), text.size(), text);
    }
    return cells;
}

class GeneralScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        record::reset_config(session.config_image);
        session.output_name = "A.CNF";
    }
    void run_until_keys_run_out() {
        EXPECT_THROW(run_general_screen(session), console::ScriptExhausted);
    }
    // The items whose value area starts in reverse video.
    [[nodiscard]] std::vector<int> highlighted() const {
        std::vector<int> items;
        // One cell per item is enough to find the focus. How far the highlight reaches is left to
        // tests that look at its last cell.
        for (int item = 0; item < record::general_item_count; ++item) {
            const option_field& field = general_field(item);
            if (attr_at(field.value_column, field.value_row) == reversed) items.push_back(item);
        }
        return items;
    }
    // The one highlighted item, which the cursor must stand on.
    [[nodiscard]] int focus() const {
        const std::vector<int> items = highlighted();
        // The fatal ASSERT macros work only in functions returning void, so the failure is added
        // by hand. As -1 is no item, the caller's comparison fails too.
        if (items.size() != 1) {
            ADD_FAILURE() << items.size() << " items highlighted";
            return -1;
        }
        EXPECT_EQ(video().cursor_row(), general_field(items[0]).value_row);
        return items[0];
    }
    // Blank cells count as well, so a piece of highlight left beside a text is found.
    [[nodiscard]] bool all_cells_plain() const {
        for (const console::Cell& cell : video().cells()) {
            if (cell.attr != 0x07) return false;
        }
        return true;
    }
};

TEST_F(GeneralScreen, DrawsTitleHelpLabelsAndValues) {
    // With "File: " in front the path fills columns 0 to 42. The title is laid over it from column
    // 25 to 53 and hides the rest of the path.
    session.output_name = "/home/somebody/configurations/ZUK.CNF";
    auto directory = session.config_image.text(general::font_directory);
    // string_view::copy writes the 12 characters and no terminator. The text ends there because
    // the bytes after it are still those of the reset record.
    std::string_view("C:\\ZUK\\FONTS").copy(directory.data(), 12);
    session.config_image.set_word(general::printer_index, 2);
    keys({KEY_ESC});
    run_general_screen(session);

    const std::string expected[25] = {
        line({{0, "File: /home/somebody/configurations/ZUK.CNF"},
              {25, "ZUK 3.2 General Configuration"}}),
        line({}),
        line({{5, "Use +, -, and Arrow Keys to select options. ESC to return to Main Menu."}}),
        line({{21, "Hit the F10 Key to Select Screen Colors"}}),
        line({}),
        line({{7, "Directory for Screen Fonts, Control Fonts, Key Maps and Help file :"}}),
        line({{10, "C:\\ZUK\\FONTS"}}),
        line({}),
        line({{7, "Screen Columns :"}, {60, "80 + 40"}}),
        line({}),
        line({{7, "Startup Column Mode :"}, {60, "80"}}),
        line({}),
        line({{7, "Pause for Disk Change When Loading Fonts? :"}, {60, "No "}}),
        line({}),
        line({{7, "Number of Alphabets :"}, {60, "5"}}),
        line({}),
        line({{7, "Printer / Printer Fonts :"}, {60, "Epson LQ / NEC P5"}}),
        line({}),
        line({{7, "Printer Port :"}, {60, "LPT1"}}),
        line({}),
        line({{7, "Beep on Invalid Keystrokes? :"}, {60, "Yes "}}),
        line({}),
        line({{7, "Default Insert Mode :"}, {60, "On "}}),
        line({}),
        line({{7, "Printer Paper Size :"}, {60, "American"}}),
    };
    for (int r = 0; r < 25; ++r) EXPECT_EQ(row(r), expected[r]) << "row " << r;
    EXPECT_EQ(video().palette_register(0), 0);
}

TEST_F(GeneralScreen, TheFirstItemIsHighlightedAcrossItsWholeField) {
    run_until_keys_run_out();
    EXPECT_EQ(focus(), 0);
    // The field has 64 cells from column 10, so 73 is its last cell and 74 lies outside. The
    // highlight covers the field whatever the length of its text.
    EXPECT_EQ(attr_at(73, 6), reversed);
    EXPECT_EQ(attr_at(74, 6), 0x07);
}

TEST_F(GeneralScreen, FocusMovesAndWrapsAround) {
    struct Case {
        std::vector<key_code> keys;
        int focus;
    };
    // Ten items, 0 to 9, wrap both ways. In these cases the directory is empty, so KEY_END finds
    // the text cursor at the end already and goes straight to item 9.
    const Case cases[] = {
        {{KEY_UP}, 9},
        {{KEY_DOWN, KEY_DOWN}, 2},
        {{KEY_ENTER}, 1},
        {{KEY_UP, KEY_UP}, 8},
        {{KEY_END, KEY_DOWN}, 0},
        {{KEY_END, KEY_ENTER}, 0},
        {{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_HOME}, 0},
        {{KEY_END, KEY_UP, KEY_END}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        for (const key_code key : c.keys) keys({key});
        run_until_keys_run_out();
        EXPECT_EQ(focus(), c.focus);
    }
}

TEST_F(GeneralScreen, KeysThatEndASelectionButMoveNothingKeepTheFocus) {
    // KEY_F10 is not in the list because it opens the colour screen. The test starts from item 1,
    // so keeping the focus can be told from falling back to item 0.
    const key_code kept[] = {KEY_TAB, KEY_LEFT, KEY_RIGHT,  KEY_PGUP,   KEY_PGDN,
                             KEY_F1,  KEY_F2,   KEY_ALT_F1, KEY_ALT_F2, KEY_ALT_F3};
    for (const key_code key : kept) {
        SCOPED_TRACE(key);
        keys({KEY_DOWN, key});
        run_until_keys_run_out();
        EXPECT_EQ(focus(), 1);
        EXPECT_EQ(attr_at(66, 8), reversed);  // all seven cells of "80 + 40"
        EXPECT_EQ(attr_at(67, 8), 0x07);
        EXPECT_EQ(console.keys_left(), 0U) << "the key was read";
    }
}

TEST_F(GeneralScreen, EndInTheFontDirectoryFirstMovesTheTextCursor) {
    auto directory = session.config_image.text(general::font_directory);
    std::string_view("C:\\FONTS").copy(directory.data(), 8);
    // The text has 8 characters, so one KEY_END moves the cursor from column 10 to 18 and the
    // focus stays.
    keys({KEY_END});
    run_until_keys_run_out();
    EXPECT_EQ(focus(), 0);
    EXPECT_EQ(video().cursor_column(), 10 + 8);
    // The new run has its text cursor at the front again. It takes one KEY_END to reach the end of
    // the text and a second to go to the last item.
    keys({KEY_END, KEY_END});
    run_until_keys_run_out();
    EXPECT_EQ(focus(), 9);
}

TEST_F(GeneralScreen, TheFontDirectoryTakesPathsAndIsStoredAtOnce) {
    keys({KEY_INS});
    // The field refuses the asterisk, the quote and the question mark, so 12 of the 15 typed
    // characters are taken.
    type("C:\\ZUK*\\\"FONTS?");
    // KEY_DOWN ends the selection. No KEY_ESC follows, so the text must have been stored by this
    // move and not on leaving the screen.
    keys({KEY_DOWN});
    run_until_keys_run_out();
    EXPECT_EQ(session.config_image.text_view(general::font_directory, 64), "C:\\ZUK\\FONTS");
    const auto& bytes = session.config_image.all();
    // The directory starts at byte 26 of the record, and its 12 characters end before byte 38.
    EXPECT_EQ(std::string(bytes.begin() + 26, bytes.begin() + 38), "C:\\ZUK\\FONTS");
    EXPECT_EQ(focus(), 1);
}

// In a UTF-8 terminal an i grave, an i diaeresis and a one quarter are
// the code page 437 bytes 141, 139 and 172: the codes of Esc, Backspace
// and F1. No field takes them, and they are no keys.
TEST_F(GeneralScreen, CharactersAboveAsciiActAsNoKey) {
    auto directory = session.config_image.text(general::font_directory);
    std::string_view("C:\\FONTS").copy(directory.data(), 8);
    for (const int item : {0, 1}) {
        SCOPED_TRACE(item);
        // KEY_END stays in the directory and puts the cursor behind the text, where a character
        // could be added; KEY_DOWN goes to a list item. The bytes that follow must change neither
        // text nor focus.
        keys({item == 0 ? KEY_END : KEY_DOWN});
        for (const std::uint8_t ch : std::initializer_list<std::uint8_t>{141, 139, 172, 130}) {
            console.push({ch, 0});
        }
        run_until_keys_run_out();
        EXPECT_EQ(session.config_image.text_view(general::font_directory, 64), "C:\\FONTS");
        EXPECT_EQ(focus(), item);
    }
}

TEST_F(GeneralScreen, EscRightAfterAStepStoresItAndLeavesNoHighlight) {
    const record::ConfigImage before = session.config_image;
    // Six KEY_DOWN reach the printer port and '+' takes it from LPT1 to LPT2. No move follows, so
    // KEY_ESC itself has to store the step.
    keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, '+', KEY_ESC});
    run_general_screen(session);
    EXPECT_EQ(text_at(60, 18, 4), "LPT2");
    EXPECT_TRUE(all_cells_plain());
    record::ConfigImage expected = before;
    expected.all()[101] = 1;  // printer_port
    EXPECT_EQ(session.config_image, expected);
}

TEST_F(GeneralScreen, ListItemsStoreWordsAndBytesWhereTheyBelong) {
    struct Case {
        int downs;
        std::size_t offset;
        std::uint8_t stored;
    };
    // One '-' step on each item from the defaults.
    const Case cases[] = {
        {1, 91, 2},  {2, 93, 1},  {3, 95, 0},  {4, 97, 3},  {5, 99, 10},
        {6, 101, 2}, {7, 103, 1}, {8, 123, 0}, {9, 124, 1},
    };
    // The words at 91 to 101 have their low byte first, so these small values change just the byte
    // at the offset. The alphabets at 97 step from 4 to 3, while the printer at 99 wraps from 0 to
    // 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        record::reset_config(session.config_image);
        // Copied after the reset and before the step, so a change to a byte other than the
        // expected one fails the comparison.
        record::ConfigImage expected = session.config_image;
        expected.all()[c.offset] = c.stored;
        for (int i = 0; i < c.downs; ++i) keys({KEY_DOWN});
        keys({'-', KEY_ESC});
        run_general_screen(session);
        EXPECT_EQ(session.config_image, expected);
    }
}

TEST_F(GeneralScreen, BackFromTheColorScreenRedrawsOnBlackWithTheSameItemHighlighted) {
    session.config_image.set_word(general::printer_index, 9);
    // Five KEY_DOWN select the printer and KEY_F10 opens the colour screen, where KEY_END goes to
    // the background and '+' takes it from 0 to 1. KEY_ESC returns to the general screen, and
    // there the keys run out.
    keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_F10, KEY_END, '+', KEY_ESC});
    run_until_keys_run_out();
    EXPECT_EQ(session.config_image.word(general::background_color), 1);
    // The background stored is 1, yet register 0 has to be back at black for the general screen.
    EXPECT_EQ(video().palette_register(0), 0);
    EXPECT_EQ(
        row(2),
        line({{5, "Use +, -, and Arrow Keys to select options. ESC to return to Main Menu."}}));
    EXPECT_EQ(row(24), line({{7, "Printer Paper Size :"}, {60, "American"}}));
    EXPECT_EQ(text_at(60, 16, 17), "Jlaser           ");
    EXPECT_EQ(focus(), 5);
    // 60 + 17 - 1 = 76 is the last cell of the printer field, well beyond the six letters of
    // Jlaser.
    EXPECT_EQ(attr_at(76, 16), reversed);

    // The highlight moves on as usual: nothing left behind on item 5.
    keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_F10, KEY_ESC, KEY_DOWN});
    run_until_keys_run_out();
    // Had the return lost the item, KEY_DOWN would have gone from 0 to 1. Had item 5 stayed in
    // reverse video, focus() would have found two items and failed.
    EXPECT_EQ(focus(), 6);
}

}  // namespace
}  // namespace zukcfg::options
