// The spare row each screen names for a terminal one row short of the page:
// at every key read, in every state the keys lead to, the row named is the
// screen's, and it shows nothing: blanks in one attribute, no cursor.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/scripted.h"
#include "record/config_image.h"
#include "record/file_ops.h"
#include "screen/keys.h"
#include "session/session.h"
#include "shell/file_prompts.h"
#include "shell/main_menu.h"
#include "support/keystrokes.h"
#include "support/records.h"
#include "support/temp_dir.h"
#include "support/watched_console.h"

namespace zukcfg::shell {
namespace {

using namespace screen;

// What is wrong with the spare row now; empty when nothing.
std::string spare_row_problem(const console::TextMode& video, int expected) {
    const std::optional<int> spare = video.spare_row();
    if (spare != expected) {
        return "the spare row is " + (spare ? std::to_string(*spare) : std::string("none")) +
               ", not " + std::to_string(expected);
    }
    const console::Cell first = video.cell(0, *spare);
    for (int column = 0; column < screen_columns; ++column) {
        const console::Cell cell = video.cell(column, *spare);
        if (cell.ch != ' ' || cell.attr != first.attr) {
            return "column " + std::to_string(column) + " of the spare row shows something";
        }
    }
    const bool cursor_shown = !video.cursor_shape().hidden() && video.cursor_column() < 80;
    if (cursor_shown && video.cursor_row() == *spare) return "the cursor is on the spare row";
    return {};
}

class SpareRow : public ::testing::Test {
protected:
    void SetUp() override {
        record::reset_config(session.config_image);
        session.output_name = "A.CNF";
    }
    void push(const std::vector<key_code>& keys) {
        for (const key_code key : keys) console.push(testing::keystroke_for(key));
    }
    void type(std::string_view text) { console.type(text); }
    // The menu again and again, until the keys run out.
    void run_menus(std::string_view notice = {}) {
        try {
            for (;;) {
                bool shown = false;
                run_main_menu(session, notice, shown);
            }
        } catch (const console::ScriptExhausted&) {}
    }
    void expect_no_problems() {
        EXPECT_EQ(console.keys_left(), 0u);
        EXPECT_GT(waits, 0);
        EXPECT_EQ(problems, std::vector<std::string>{});
    }

    int expected_spare_row = 1;
    int waits = 0;
    std::vector<std::string> problems;  // "at key N: what"
    console::ScriptedConsole console;
    testing::WatchedConsole watched{
        console, [this](int wait) {
            ++waits;
            const std::string problem = spare_row_problem(console.text_mode(), expected_spare_row);
            if (!problem.empty() && problems.size() < 5) {
                problems.push_back("at key " + std::to_string(wait) + ": " + problem);
            }
        }};
    Screen screen{console.text_mode(), watched};
    session::Session session{screen};
};

// Each screen in the states that write most: every item and every colour
// previewed, the directory filled to its last cell, the table's messages,
// marks, exchanges and copy mode, and the menu's save notices.
TEST_F(SpareRow, EveryScreenKeepsItsSpareRowBlankInEveryState) {
    push({'x', '1'});
    type(std::string(70, 'd'));
    push({KEY_HOME, KEY_END, KEY_INS, 'e', KEY_DOWN});
    for (int item = 0; item < 10; ++item) push({'+', '+', KEY_DOWN});
    push({KEY_F10});
    for (int step = 0; step < 16; ++step) push({KEY_UP, '+'});
    for (int item = 0; item < 9; ++item) push({'-', KEY_DOWN});
    push({KEY_ESC, KEY_ESC, '2'});
    // Alphabet numbers: a duplicate, one out of range; a spacing out of
    // range; marks and exchanges, copy mode, the PFT directory in full.
    push({KEY_DOWN, '2', KEY_ENTER, '9', '9', KEY_ENTER, '1', KEY_ENTER, KEY_DOWN, '9', '9',
          KEY_ENTER, '2', KEY_ENTER});
    push({KEY_ALT_F1, KEY_ALT_F1, KEY_TAB, KEY_ALT_F3, KEY_SHIFT_F3, KEY_ALT_F2, KEY_ALT_F3});
    push({KEY_PGDN, KEY_UP, KEY_ALT_F1, KEY_F1, KEY_F2, '+', KEY_ENTER, KEY_ALT_F1, KEY_ESC,
          KEY_DOWN});
    type(std::string(70, 'p'));
    push({KEY_END, KEY_HOME, KEY_ESC, '4'});
    run_menus("Disk Error! " + std::string(68, 'r'));
    expect_no_problems();
}

// Keys at random over all of them, a fixed seed: the states no list
// thought of.
TEST_F(SpareRow, KeysAtRandomNeverReachAStateThatUsesIt) {
    const std::vector<key_code> keys = {
        '1',        '2',        '3',          '4',          '+',           '-',
        ' ',        '0',        '5',          '9',          'a',           'Y',
        KEY_UP,     KEY_DOWN,   KEY_LEFT,     KEY_RIGHT,    KEY_HOME,      KEY_END,
        KEY_PGUP,   KEY_PGDN,   KEY_TAB,      KEY_ENTER,    KEY_ESC,       KEY_F1,
        KEY_F2,     KEY_F10,    KEY_INS,      KEY_DEL,      KEY_BACKSPACE, KEY_ALT_F1,
        KEY_ALT_F2, KEY_ALT_F3, KEY_SHIFT_F1, KEY_SHIFT_F3, KEY_CTRL_LEFT, KEY_CTRL_RIGHT,
    };
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    for (int n = 0; n < 20000; ++n) push({keys[pick(random)]});
    session.config_image = testing::image_of(testing::busy_record());
    run_menus("File Changed on Disk! Press 3 Again to Overwrite");
    expect_no_problems();
}

// The file prompts keep row 0 (their title is on row 1): the questions,
// a new file's, and the output name.
TEST_F(SpareRow, TheFilePromptsKeepRowZero) {
    const testing::TempDir dir;
    testing::write_file("CONF.CNF", testing::busy_record());
    record::FileOps ops;
    expected_spare_row = 0;
    type("missing");
    push({KEY_ENTER, 'n', KEY_ENTER});
    type("m2");
    push({KEY_ENTER, 'x', KEY_BACKSPACE, KEY_ENTER});
    type("conf");
    push({KEY_ENTER});
    type("outname");
    push({KEY_HOME, KEY_END, KEY_ENTER});
    EXPECT_EQ(prompt_for_file_names(session, ops), true);
    expect_no_problems();
}

}  // namespace
}  // namespace zukcfg::shell
