// Each damaged record through a whole run: loaded from its file, every
// screen opened and walked through without a change, saved with menu item
// 3. What cannot be shown shows as a placeholder, and the file comes back
// as it was loaded.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/run.h"
#include "support/damaged_records.h"
#include "support/keystrokes.h"
#include "support/page.h"
#include "support/run_to_stream.h"
#include "support/temp_dir.h"
#include "support/watched_console.h"

namespace zukcfg::testing {

void PrintTo(const DamagedRecord& record, std::ostream* out) { *out << record.name; }

namespace {

using namespace screen;

// Down through the items of both option screens; then up through every
// row of every column of the table but Alphabet #, whose damaged number
// no key but a column key may leave (that cell has tests of its own).
std::vector<key_code> untouched_walk() {
    std::vector<key_code> keys{'1'};
    keys.insert(keys.end(), 10, KEY_DOWN);
    keys.push_back(KEY_F10);
    keys.insert(keys.end(), 9, KEY_DOWN);
    keys.insert(keys.end(), {KEY_ESC, KEY_ESC, '2'});
    for (int column = 0; column < 5; ++column) {
        keys.insert(keys.end(), 14, KEY_UP);  // rows 15 to 2
        keys.insert(keys.end(), {KEY_PGUP, KEY_TAB});
    }
    keys.insert(keys.end(), {KEY_ESC, '3'});
    return keys;
}

class WatchedHost final : public shell::ConsoleHost {
public:
    explicit WatchedHost(console::Console& console) : console_(console) {}
    console::Console* open(std::string&) override { return &console_; }
    void close() override {}

private:
    console::Console& console_;
};

class DamagedRecords : public ::testing::TestWithParam<DamagedRecord> {
protected:
    TempDir dir;
    console::ScriptedConsole keys;
    // Each screen as it stands when it first waits for a key.
    std::map<ShownScreen, console::TextMode> first_drawn;
    WatchedConsole console{
        keys,
        [this](int) { first_drawn.try_emplace(shown_screen(keys.text_mode()), keys.text_mode()); }};
    WatchedHost host{console};
    record::FileOps ops;
    std::ostringstream out;
};

TEST_P(DamagedRecords, ShowPlaceholdersAndSaveBackWhatWasLoaded) {
    const DamagedRecord& record = GetParam();
    write_file("a.cnf", record.file);
    for (const key_code key : untouched_walk()) keys.push(keystroke_for(key));
    const std::vector<std::string> args{"a.cnf"};
    ASSERT_EQ(shell::run(args, host, ops, out), shell::exit_success) << out.str();
    EXPECT_EQ(keys.keys_left(), 0u);

    for (const ShownScreen screen :
         {ShownScreen::general, ShownScreen::color, ShownScreen::font_table}) {
        EXPECT_TRUE(first_drawn.contains(screen)) << static_cast<int>(screen);
    }
    for (const ShownText& shown : record.shown) {
        ASSERT_TRUE(first_drawn.contains(shown.screen));
        EXPECT_EQ(cells_text(first_drawn.at(shown.screen), shown.column, shown.row,
                             static_cast<int>(shown.text.size())),
                  shown.text)
            << "at " << shown.column << "," << shown.row;
    }
    EXPECT_EQ(read_file("a.cnf"), record.saved);
}

INSTANTIATE_TEST_SUITE_P(OneValueWrong, DamagedRecords, ::testing::ValuesIn(damaged_records()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace zukcfg::testing
