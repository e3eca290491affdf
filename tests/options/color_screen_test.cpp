/*
 * Feeds scripted keys to the colour selection screen and compares what it leaves: characters and
 * attributes in the cells, palette register 0 and the values in the record. A run without KEY_ESC
 * ends in ScriptExhausted, so the screen is seen as it waits, focus mark included; a run with
 * KEY_ESC shows it after leaving. The tests tell two kinds of cells apart: fixed texts, whose
 * attribute depends on the background colour, and value names, which are drawn in the colour they
 * name. The background's name is the exception, since that colour is previewed through the palette
 * register.
 */
#include "options/color_screen.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options/option_tables.h"
#include "screen/video.h"
#include "support/screen_fixture.h"
#include "support/watched_console.h"

namespace zukcfg::options {
namespace {

using namespace screen;
namespace general = record::general;

constexpr int mark_column = 58;
constexpr int value_column = 60;
constexpr int background_item = 8;
// Foreground 14 on background 4. The attributes expected on this screen have a zero background
// half, so a smudged cell can't be taken for a drawn one.
constexpr std::uint8_t smudge = 0x4E;

// The texts are laid over 80 blanks in the order given. A text running past column 79 would
// lengthen the string, which then matches no 80-cell row.
std::string line(std::initializer_list<std::pair<int, std::string_view>> texts) {
    std::string cells(80, ' ');
    for (const auto& [column, text] : texts) {
        cells.replace(static_cast<std::size_t>(column), text.size(), text);
    }
    return cells;
}

// Item 0 has row 5 and items 1 to 8 have the even rows 10 to 24, so item 3 is on row 8 + 2 * 3 =
// 14.
bool is_value_row(int row) { return row == 5 || (row >= 10 && row % 2 == 0); }

// Every written cell but the values and the focus mark.
bool is_fixed_text(const console::TextMode& video, int column, int row) {
    // Blank cells are passed over, so a repaint is judged by cells that hold a character. The
    // column test keeps the labels, which share their rows with the values.
    return video.cell(column, row).ch != ' ' && !(is_value_row(row) && column >= mark_column);
}

class ColorScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        record::reset_config(session.config_image);
        session.output_name = "A.CNF";
    }
    // Without KEY_ESC the screen asks for a key that the script no longer has, and the exception
    // ends it. The cells stay as they were at that wait.
    void run_until_keys_run_out() {
        EXPECT_THROW(run_color_screen(session), console::ScriptExhausted);
    }
    void set(int item, int value) {
        session.config_image.set_word(general::color(item), static_cast<std::int16_t>(value));
    }
    [[nodiscard]] int stored(int item) const {
        return session.config_image.word(general::color(item));
    }
    // Counts from item 0, where the focus starts in a new run, so these keys must be queued before
    // the others.
    void down_to(int item) {
        for (int i = 0; i < item; ++i) keys({KEY_DOWN});
    }
    // Whether every cell of the fixed texts has the attribute.
    [[nodiscard]] bool fixed_texts_in(std::uint8_t attr) const {
        for (int r = 0; r < console::screen_rows; ++r) {
            for (int c = 0; c < console::screen_columns; ++c) {
                if (is_fixed_text(video(), c, r) && attr_at(c, r) != attr) return false;
            }
        }
        return true;
    }
    // Covers as many cells from column 60 as the text has characters. Pass a name with its
    // trailing blanks to check the whole field.
    [[nodiscard]] bool value_in(int item, std::string_view text, std::uint8_t attr) const {
        const int r = color_field(item).value_row;
        for (int c = value_column; c < value_column + static_cast<int>(text.size()); ++c) {
            if (attr_at(c, r) != attr) return false;
        }
        return text_at(value_column, r, static_cast<int>(text.size())) == text;
    }
    // Gives every fixed text cell a colour that no drawing uses; the
    // cursor stays where the program put it.
    void smudge_fixed_texts() {
        // Cells are read and written at the cursor, so it has to visit each one. Its place is kept
        // first and put back last, or the step that follows would find it somewhere else than the
        // screen left it.
        console::TextMode& cells = console.text_mode();
        const auto at_column = static_cast<std::uint8_t>(cells.cursor_column());
        const auto at_row = static_cast<std::uint8_t>(cells.cursor_row());
        for (int r = 0; r < console::screen_rows; ++r) {
            for (int c = 0; c < console::screen_columns; ++c) {
                if (!is_fixed_text(cells, c, r)) continue;
                cells.set_cursor_position(static_cast<std::uint8_t>(c),
                                          static_cast<std::uint8_t>(r));
                cells.write_cell(cells.read_cell().ch, smudge);
            }
        }
        cells.set_cursor_position(at_column, at_row);
    }
    // The items whose row shows the focus mark.
    [[nodiscard]] std::vector<int> marked() const {
        // Looks at the rows of all nine items, so a mark that was not blanked shows up as a second
        // entry.
        std::vector<int> items;
        for (int item = 0; item < record::color_item_count; ++item) {
            if (text_at(mark_column, color_field(item).value_row, 1) == "\x10")
                items.push_back(item);
        }
        return items;
    }
};

TEST_F(ColorScreen, DrawsEveryTextAndEachNameInItsOwnColor) {
    run_until_keys_run_out();
    const std::string expected[25] = {
        line({{0, "File: A.CNF"}}),
        line({}),
        line({{16, "ZUK 3.2 Configuration Utility Color Selection Menu"}}),
        line({}),
        line({}),
        line({{7, "CGA Color :"}, {58, "\x10"}, {60, "White  "}}),
        line({}),
        line({}),
        line({{7, "EGA/VGA Color :"}}),
        line({}),
        line({{12, "Text :"}, {60, "Yellow        "}}),
        line({}),
        line({{12, "Command Window :"}, {60, "Bright Red    "}}),
        line({}),
        line({{12, "Lines and Boxes : "}, {60, "Gray          "}}),
        line({}),
        line({{12, "Help Text :"}, {60, "Green         "}}),
        line({}),
        line({{12, "Status Line : "}, {60, "White         "}}),
        line({}),
        line({{12, "Error Messages : "}, {60, "Red           "}}),
        line({}),
        line({{12, "Print Preview : "}, {60, "Cyan          "}}),
        line({}),
        line({{12, "Background Color :"}, {60, "Black         "}}),
    };
    for (int r = 0; r < 25; ++r) EXPECT_EQ(row(r), expected[r]) << "row " << r;

    // A foreground attribute is the list index plus one: Blue at index 0 gives 1, Bright White at
    // 14 gives 15. The last entry is the background's, whose name stays in 7 whatever colour it
    // names.
    const std::uint8_t name_attrs[record::color_item_count] = {7, 6, 12, 8, 2, 7, 4, 3, 7};
    for (int item = 0; item < record::color_item_count; ++item) {
        const int width = item == 0 ? 7 : 14;
        // The name is read back from the screen, which leaves only the attributes for value_in to
        // check. The characters were compared row by row above.
        const std::string name = text_at(value_column, color_field(item).value_row, width);
        EXPECT_TRUE(value_in(item, name, name_attrs[item])) << "item " << item;
    }
    EXPECT_TRUE(fixed_texts_in(7));
    EXPECT_EQ(attr_at(mark_column, 5), 7);
    EXPECT_EQ(video().palette_register(0), 0);
}

TEST_F(ColorScreen, TheBackgroundIsShownThroughRegister0AndLightGreyTurnsTheTextsBlue) {
    struct Case {
        int background;
        std::uint8_t palette;
        std::uint8_t fixed;
    };
    // The attributes keep background 0, and register 0 says how colour 0 looks, so one register
    // recolours the whole ground. It takes EGA palette codes: 6 becomes 20, 8 becomes 56 and 15
    // becomes 63. On background 7, texts in attribute 7 would vanish, so they turn to 1, blue.
    const Case cases[] = {{7, 7, 1}, {0, 0, 7}, {6, 20, 7}, {8, 56, 7}, {15, 63, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        set(background_item, c.background);
        run_until_keys_run_out();
        EXPECT_EQ(video().palette_register(0), c.palette);
        EXPECT_TRUE(fixed_texts_in(c.fixed));
        EXPECT_EQ(attr_at(mark_column, 5), c.fixed);
        EXPECT_EQ(attr_at(value_column, 24), 7);
    }
}

TEST_F(ColorScreen, BackgroundStepsRepaintTheFixedTextsOnlyOntoOrOffLightGrey) {
    // Stands for a step without a repaint, after which the smudge must still be there. Zero is
    // free for this because no case expects attribute 0.
    constexpr std::uint8_t untouched = 0;
    struct Case {
        int from;
        key_code key;
        int to;
        std::uint8_t palette;
        std::uint8_t fixed;
    };
    // The first four steps reach or leave 7, so the fixed texts change colour. The last three keep
    // clear of 7, the wraps from 15 to 0 and from 0 to 15 among them, and must not rewrite the
    // texts.
    const Case cases[] = {
        {6, '+', 7, 7, 1},           {7, '+', 8, 56, 7},        {8, '-', 7, 7, 1},
        {7, '-', 6, 20, 7},          {0, '+', 1, 1, untouched}, {15, '+', 0, 0, untouched},
        {0, '-', 15, 63, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " " << static_cast<char>(c.key));
        // Marks the fixed texts just before the step key is read.
        testing::WatchedConsole watched(console, [this](int waits) {
            // The wait for KEY_END counts as 0 and the wait for the step key as 1. Smudging
            // between the two means that a clean text afterwards was repainted by the step.
            if (waits == 1) smudge_fixed_texts();
        });
        // This second Screen draws into the same text cells but reads its keys through the
        // watcher, so video() still sees the result. Its session has a record of its own, and the
        // fixture's record plays no part here.
        Screen watched_screen(console.text_mode(), watched);
        session::Session watched_session(watched_screen);
        record::reset_config(watched_session.config_image);
        watched_session.config_image.set_word(general::background_color,
                                              static_cast<std::int16_t>(c.from));
        keys({KEY_END, c.key, KEY_ESC});
        run_color_screen(watched_session);

        EXPECT_EQ(watched_session.config_image.word(general::background_color), c.to);
        EXPECT_EQ(video().palette_register(0), c.palette);
        EXPECT_TRUE(fixed_texts_in(c.fixed == untouched ? smudge : c.fixed));
        EXPECT_EQ(text_at(value_column, 24, 14),
                  record::background_color_names[static_cast<std::size_t>(c.to)]);
        EXPECT_EQ(attr_at(value_column, 24), 7);
        // KEY_ESC takes the focus mark off as the screen is left.
        EXPECT_TRUE(marked().empty());
    }
}

TEST_F(ColorScreen, ForegroundStepsWriteTheNameInItsColor) {
    struct Case {
        int item;
        int from;
        key_code key;
        int to;
        std::string_view name;
        std::uint8_t attr;
    };
    // Item 0 has 7 choices, items 1 and 7 have 15. So '-' on 0 gives 6 for item 0 but 14 for item
    // 1, and a step up from 14 gives 0. A blank steps up as '+' does.
    const Case cases[] = {
        {1, 0, '-', 14, "Bright White  ", 15}, {0, 6, '+', 0, "Blue   ", 1},
        {0, 0, '-', 6, "White  ", 7},          {7, 14, ' ', 0, "Blue          ", 1},
        {3, 6, '+', 7, "Gray          ", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.item << " from " << c.from);
        record::reset_config(session.config_image);
        set(c.item, c.from);
        down_to(c.item);
        keys({c.key, KEY_ESC});
        run_color_screen(session);
        EXPECT_EQ(stored(c.item), c.to);
        EXPECT_TRUE(value_in(c.item, c.name, c.attr));
        EXPECT_EQ(video().palette_register(0), 0);
    }
}

TEST_F(ColorScreen, TheFocusMarkMovesWrapsAndIsBlankedBehind) {
    struct Case {
        std::vector<key_code> keys;
        int item;
    };
    // There are nine items, 0 to 8. KEY_UP from 0 goes to 8, and KEY_DOWN or KEY_ENTER from 8 goes
    // to 0. A case is a run of its own, so its keys count from item 0.
    const Case cases[] = {
        {{}, 0},
        {{KEY_UP}, 8},
        {{KEY_UP, KEY_DOWN}, 0},
        {{KEY_UP, KEY_ENTER}, 0},
        {{KEY_END}, 8},
        {{KEY_END, KEY_HOME}, 0},
        {{KEY_DOWN, KEY_ENTER}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        for (const key_code key : c.keys) keys({key});
        run_until_keys_run_out();
        EXPECT_EQ(marked(), std::vector<int>{c.item});
        EXPECT_EQ(attr_at(mark_column, color_field(c.item).value_row), 7);
        EXPECT_EQ(video().cursor_column(), value_column);
        EXPECT_EQ(video().cursor_row(), color_field(c.item).value_row);
    }
}

TEST_F(ColorScreen, KeysOtherThanStepsAndMovesAreIgnored) {
    run_until_keys_run_out();
    const auto untouched = video().cells();
    const record::ConfigImage record = session.config_image;
    const key_code ignored[] = {KEY_F10,    KEY_TAB,    KEY_LEFT, KEY_RIGHT,  KEY_PGUP,
                                KEY_PGDN,   KEY_F1,     KEY_F2,   KEY_ALT_F1, KEY_ALT_F2,
                                KEY_ALT_F3, KEY_ALT_F4, 'a',      '7'};
    // Each key gets a new run, which draws the screen again; equal cells and an equal record mean
    // that the key did nothing. Checking keys_left rules out a run that stopped before reading it.
    for (const key_code key : ignored) {
        SCOPED_TRACE(key);
        keys({key});
        run_until_keys_run_out();
        EXPECT_EQ(console.keys_left(), 0U) << "the key was read";
        EXPECT_TRUE(video().cells() == untouched);
        EXPECT_EQ(session.config_image, record);
    }
}

}  // namespace
}  // namespace zukcfg::options
