// The key bar, which the console carries beside the page for a front end
// with a row to spare: at every key read it names the keys of the screen
// and field with the focus, also once a nested screen has returned.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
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

// A key, and the bar shown while it is waited for.
struct Step {
    // The bar is the one on show before the key acts, so what a key changes appears in the next
    // step's bar.
    key_code key;
    std::string_view bar;
};

constexpr std::string_view menu =
    "1 General  2 Font table  3 Save, exit  4 Exit unsaved  ^L repaint  ^Z suspend";
constexpr std::string_view table_text_cell =
    "Tab/arrows move  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu";
constexpr std::string_view table_list_cell =
    "+/- value  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu";
constexpr std::string_view table_printer_row =
    "+/-/F1/F2 printer  Alt/Shift-F1 copy its fonts to another  Esc menu";

// Plays a list of keys through a real screen and session while a watcher records the key bar at
// each key read.
class KeyBar : public ::testing::Test {
protected:
    // The session starts from a reset record, so the fields the keys step through are the same in
    // each test.
    void SetUp() override {
        record::reset_config(session.config_image);
        session.output_name = "A.CNF";
    }
    // The bar at each key read is the step's.
    void expect_bars(const std::vector<Step>& steps, auto run) {
        // All keys are queued before the run starts, because run() returns only when the menu or
        // the prompts are done. The recorded bars are then compared as one list, so a read too
        // many or too few fails as well as a wrong text.
        std::vector<std::string> expected;
        for (const Step& step : steps) {
            console.push(testing::keystroke_for(step.key));
            expected.emplace_back(step.bar);
        }
        run();
        EXPECT_EQ(bars, expected);
        // Keys left over would mean that the run ended before it reached the last steps.
        EXPECT_EQ(console.keys_left(), 0u);
    }

    // The order of these members matters: the watcher refers to the console and its callback fills
    // bars, the screen is built on the watcher, and the session on the screen. Each must exist
    // before the next is made.
    console::ScriptedConsole console;
    std::vector<std::string> bars;  // at each key read
    testing::WatchedConsole watched{
        console, [this](int) { bars.emplace_back(console.text_mode().key_bar()); }};
    // The screen reads its keys through the watcher, not from the console directly; otherwise no
    // bar would be recorded.
    Screen screen{console.text_mode(), watched};
    session::Session session{screen};
};

TEST_F(KeyBar, NamesTheKeysOfEveryScreenAndFieldWithTheFocus) {
    // Two returns are traced here. F10 on the General screen opens the colours, and the Esc read
    // there must bring back the General bar, not the menu's. In the table, Alt-F1 marks a column,
    // so the next bar offers unmark and exchange instead of mark. The closing '4' makes the menu
    // return; without it the script would run out.
    const std::vector<Step> steps = {
        {'1', menu},
        {KEY_DOWN, "Up/Down/Enter item  Ins insert  Del/BkSp delete  F10 colours  Esc menu"},
        {KEY_F10,
         "Up/Down/Enter item  Home/End first/last  +/-/Space value  F10 colours  "
         "Esc menu"},
        {KEY_ESC,
         "Up/Down/Enter item  Home/End first/last  +/-/Space colour  "
         "Esc General screen"},
        {KEY_ESC,
         "Up/Down/Enter item  Home/End first/last  +/-/Space value  F10 colours  "
         "Esc menu"},
        {'2', menu},
        {KEY_DOWN, table_text_cell},
        {KEY_DOWN, "0-9 number  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu"},
        {KEY_DOWN, "0-9 number  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu"},
        {KEY_ALT_F1, table_list_cell},
        {KEY_SHIFT_F2,
         "+/- value  F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  "
         "Esc menu"},
        {KEY_PGDN, table_list_cell},
        {KEY_SHIFT_F1, table_text_cell},
        {KEY_DOWN, "F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange columns  Esc menu"},
        {KEY_DOWN, "+/-/F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  Esc menu"},
        {KEY_ALT_F2, "F1/F2 printer  Alt/Shift-F3 exchange columns  PgUp/PgDn top/end  Esc menu"},
        {KEY_UP, "F1/F2 printer  Alt/Shift-F3 exchange columns  PgUp/PgDn top/end  Esc menu"},
        {KEY_ALT_F2, "+/-/F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  Esc menu"},
        {KEY_SHIFT_F1, table_printer_row},
        {KEY_ESC, "F1/F2/+/- destination  Enter/Alt/Shift-F3 copy  Esc/Alt/Shift-F2 cancel"},
        {KEY_DOWN, table_printer_row},
        {KEY_ESC, "Tab/arrows move  F1/F2 printer  PgUp/PgDn top/end  Esc menu"},
        {'4', menu},
    };
    expect_bars(steps, [&] { run_main_menu(session); });
}

TEST_F(KeyBar, NamesTheKeysOfTheFilePrompts) {
    // Made before the file is written, so that the relative name below lands in the temporary
    // directory.
    const testing::TempDir dir;
    // The one input file that exists: "conf" finds it, while "x" does not and leads to the
    // question about creating a file.
    testing::write_file("CONF.CNF", testing::busy_record());
    record::FileOps ops;
    constexpr std::string_view input =
        "Enter take the name  Esc leave zukcfg  Ins insert/overwrite  Del/BkSp delete";
    // "x" and Enter bring up the question; 'n' and Enter go back to the input prompt. "conf" and
    // Enter then lead to the output prompt, where Enter on the empty field ends the prompts.
    const std::vector<Step> steps = {
        {'x', input},
        {KEY_ENTER, input},
        {'n', "Y,Enter create the file  N,Enter ask for another name"},
        {KEY_ENTER, "Y,Enter create the file  N,Enter ask for another name"},
        {'c', input},
        {'o', input},
        {'n', input},
        {'f', input},
        {KEY_ENTER, input},
        {KEY_ENTER, "Enter save under this name (none: the input file's)  Esc as Enter"},
    };
    expect_bars(steps, [&] { EXPECT_EQ(prompt_for_file_names(session, ops), true); });
}

}  // namespace
}  // namespace zukcfg::shell
