/*
 * Runs the list selector against a scripted keyboard and an in-memory screen, and checks the
 * returned index and ending key along with the cells left on the screen. Each selector test queues
 * its keys first, because the selector reads them until one ends it, and a script that runs dry
 * throws. The fixture draws a starting text at the value's place, so a test can tell a rewritten
 * value from an untouched one. The last test calls the stepping function directly, with no screen.
 */
#include "options/list_selector.h"

#include <array>
#include <string_view>
#include <vector>

#include "screen/paint.h"
#include "screen/video.h"
#include "support/screen_fixture.h"

namespace zukcfg::options {
namespace {

using namespace screen;
using namespace record;

constexpr int value_column = 60;
constexpr int value_row = 18;

class ListSelector : public testing::ScreenTest {
protected:
    // Writes what the caller would have drawn at the value's place, then
    // runs the selector to its ending key.
    Selection select(choice_list choices, int value, std::string_view drawn) {
        set_cursor(screen, value_column, value_row);
        put_text(screen, drawn);
        // The selector takes the last valid index, not the count: three choices pass 2.
        return select_from_list(screen, choices, value, static_cast<int>(choices.size()) - 1,
                                value_column, value_row);
    }
    Selection select(choice_list choices, int value) {
        // The value subscripts the list here, so it must lie inside it.
        return select(choices, value, choices[static_cast<std::size_t>(value)]);
    }
};

TEST_F(ListSelector, StepsWrapAtBothEnds) {
    struct Case {
        int value;
        key_code key;
        int index;
        std::string_view shown;
    };
    const Case cases[] = {
        {0, '+', 1, "LPT2"}, {0, ' ', 1, "LPT2"}, {2, '+', 0, "LPT1"},
        {2, ' ', 0, "LPT1"}, {0, '-', 2, "LPT3"}, {2, '-', 1, "LPT2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.value << " key " << c.key);
        keys({c.key, KEY_DOWN});
        const Selection chosen = select(port_list, c.value);
        EXPECT_EQ(chosen.index, c.index);
        EXPECT_EQ(text_at(value_column, value_row, 4), c.shown);
        EXPECT_EQ(chosen.key, KEY_DOWN);
    }
}

TEST_F(ListSelector, AListOfOneTextStaysOnIt) {
    constexpr std::array<std::string_view, 1> only = {"Solo"};
    keys({'+', ' ', '-', KEY_ENTER});
    // The drawn text differs from the only choice, so finding "Solo" afterwards proves that a step
    // landing on the same index still writes the text.
    EXPECT_EQ(select(only, 0, "xxxx").index, 0);
    EXPECT_EQ(text_at(value_column, value_row, 4), "Solo");
}

TEST_F(ListSelector, EscReturnsTheIndexShownNotTheStartingOne) {
    keys({'+', '+', KEY_ESC});
    const Selection chosen = select(port_list, 0);
    EXPECT_EQ(chosen.index, 2);
    EXPECT_EQ(chosen.key, KEY_ESC);
}

TEST_F(ListSelector, WaitsOnTheValuesFirstCell) {
    // With no ending key queued, the selector throws while asking for its second key, which
    // freezes the cursor where it waits after a rewrite.
    keys({'+'});
    EXPECT_THROW(select(printer_names, 0), console::ScriptExhausted);
    EXPECT_EQ(video().cursor_column(), value_column);
    EXPECT_EQ(video().cursor_row(), value_row);
}

TEST_F(ListSelector, EveryEndingKeyAtOnceReturnsTheValueAndRewritesNothing) {
    const key_code ending[] = {KEY_TAB,    KEY_LEFT,   KEY_RIGHT, KEY_HOME, KEY_END, KEY_UP,
                               KEY_DOWN,   KEY_PGUP,   KEY_PGDN,  KEY_F1,   KEY_F2,  KEY_ALT_F1,
                               KEY_ALT_F2, KEY_ALT_F3, KEY_ENTER, KEY_ESC,  KEY_F10};
    for (const key_code key : ending) {
        SCOPED_TRACE(key);
        // One key per run: a selector that asked for another would throw instead of returning.
        keys({key});
        const Selection chosen = select(port_list, 1, "----");
        EXPECT_EQ(chosen.index, 1);
        EXPECT_EQ(chosen.key, key);
        EXPECT_EQ(text_at(value_column, value_row, 4), "----");
    }
}

TEST_F(ListSelector, OtherKeysAreIgnoredAndChangeNothingOnTheScreen) {
    constexpr key_code f3 = 174;
    constexpr key_code f9 = 180;
    std::vector<key_code> ignored = {'a',           'Z',     '0',     '9',        '=',
                                     KEY_BACKSPACE, KEY_DEL, KEY_INS, KEY_ALT_F4, KEY_CTRL_LEFT};
    for (key_code f = f3; f <= f9; ++f) ignored.push_back(f);
    for (const key_code key : ignored) {
        SCOPED_TRACE(key);
        keys({key, KEY_ENTER});
        const Selection chosen = select(port_list, 1, "----");
        EXPECT_EQ(chosen.index, 1);
        EXPECT_EQ(chosen.key, KEY_ENTER);
        // The whole 80-column row is compared (60 blanks, 4 dashes, 16 blanks), so a stray write
        // beside the value shows too.
        EXPECT_EQ(row(value_row), std::string(value_column, ' ') + "----" + std::string(16, ' '));
    }
}

TEST_F(ListSelector, NewTextsKeepTheHighlightAndTheBeepListsFourthCell) {
    set_cursor(screen, value_column, value_row);
    put_text(screen, "Yes ");
    // The cursor goes back to the first cell so that the highlight covers columns 60 to 62 and
    // leaves the fourth cell, 63, normal.
    set_cursor(screen, value_column, value_row);
    reverse_cells(screen, 3);
    keys({'+', KEY_UP});
    EXPECT_EQ(select_from_list(screen, beep_list, 0, 1, value_column, value_row).index, 1);
    EXPECT_EQ(text_at(value_column, value_row, 4), "No  ");
    EXPECT_EQ(attr_at(value_column + 2, value_row), 0x70);
    EXPECT_EQ(attr_at(value_column + 3, value_row), 0x07);
}

TEST(StepIndex, AValueOutsideTheListStepsToItsFirstOrLastChoice) {
    struct Case {
        int index;
        key_code key;
        int stepped;
    };
    // The last index is 2, so 200 with '-' gives 2, not 199, and 3 with '+' gives 0, not 4.
    const Case cases[] = {{3, '+', 0},  {3, ' ', 0},  {3, '-', 2},
                          {-1, '+', 0}, {-1, '-', 2}, {200, '-', 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(step_index(c.index, 2, c.key), c.stepped) << c.index << " " << c.key;
    }
}

}  // namespace
}  // namespace zukcfg::options
