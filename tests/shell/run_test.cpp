#include "shell/run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "console/scripted.h"
#include "support/run_to_stream.h"
#include "support/records.h"
#include "support/screen_fixture.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace zukcfg::shell {
namespace {

using testing::busy_record;
using testing::default_record;
using testing::read_file;
using testing::ScriptedHost;
using testing::write_file;

class Run : public ::testing::Test {
protected:
    int run_with(std::vector<std::string> args) {
        return run(args, host, ops, out);
    }

    testing::TempDir dir;
    ScriptedHost host;
    record::FileOps ops;
    std::ostringstream out;
};


TEST_F(Run, FailuresBeforeTheMenuPrintTheirMessageWithoutATerminal) {
    write_file("bad.cnf", std::vector<std::uint8_t>(10));
    struct Case { std::vector<std::string> args; const char* message; };
    const Case cases[] = {
        {{"a.txt"}, "Input File: a.TXT has Invalid Extension - Must be CNF!\n"},
        {{"a.cnf.bak"}, "Input File: a.CNF.BAK has Invalid Extension - Must be CNF!\n"},
        {{"a.cnf", "b.dat"}, "Output File: b.DAT has Invalid Extension - Must be CNF!\n"},
        {{"a.txt", "b.dat"}, "Input File: a.TXT has Invalid Extension - Must be CNF!\n"},
        {{"missing"}, "Input File: missing.cnf Not Found!\n"},
        {{"bad"}, "Input File: bad.cnf Is Not a Valid Configuration File!\n"},
        {{std::string(5000, 'x')}, "Input File Name Is Too Long!\n"},
        {{"a", std::string(5000, 'y')}, "Output File Name Is Too Long!\n"},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_EQ(run_with(c.args), exit_failure) << c.message;
        EXPECT_EQ(out.str(), c.message);
    }
    EXPECT_EQ(host.opened, 0);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"bad.cnf"});
}

TEST_F(Run, OneNameEditsThatFileInPlaceWhateverItsCase) {
    write_file("a.cnf", busy_record());
    for (const char* name : {"a", "a.cnf", "a.Cnf", "A"}) {
        host.console.type("3");
        EXPECT_EQ(run_with({name}), exit_success) << name;
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(dir.names(), std::vector<std::string>{"a.cnf"}) << name;
        EXPECT_EQ(read_file("a.cnf"), busy_record());
    }
    EXPECT_EQ(host.closed, host.opened);
}

TEST_F(Run, TheMenuShowsTheUpperCasedOutputName) {
    write_file("a.cnf", busy_record());
    struct Case { std::vector<std::string> args; std::string shown; };
    const Case cases[] = {{{"a"}, "File: A.CNF"},
                          {{"a.cnf", "b"}, "File: B.CNF"},
                          {{"a.cnf", "sub/b.cnf", "ignored"}, "File: SUB/B.CNF"}};
    for (const Case& c : cases) {
        host.console.type("x");  // the key script runs out at the menu
        EXPECT_THROW(run_with(c.args), console::ScriptExhausted);
        std::string line = testing::row_text(host.console.text_mode(), 0);
        EXPECT_EQ(line.substr(0, c.shown.size() + 1), c.shown + " ");
    }
}

TEST_F(Run, TwoNamesLoadTheFirstAndSaveToTheSecond) {
    write_file("a.cnf", busy_record());
    host.console.type("3");
    EXPECT_EQ(run_with({"a.cnf", "b", "c", "d"}), exit_success);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"B.CNF", "a.cnf"}));
    EXPECT_EQ(read_file("B.CNF"), busy_record());
}

TEST_F(Run, ItemFourWritesNothing) {
    write_file("a.cnf", default_record());
    host.console.type("4");
    EXPECT_EQ(run_with({"a", "new"}), exit_success);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.cnf"});
}

TEST_F(Run, TheScreenIsClearedAndTheCursorOnTheLastRowAtTheEnd) {
    write_file("a.cnf", default_record());
    host.console.type("4");
    run_with({"a"});
    for (const console::Cell& cell : host.console.text_mode().cells()) {
        EXPECT_EQ(cell, console::Cell{});
    }
    EXPECT_EQ(host.console.text_mode().cursor_row(), 24);
    EXPECT_EQ(host.console.text_mode().cursor_column(), 0);
}

TEST_F(Run, TheCursorShapeFollowsTheDisplay) {
    write_file("a.cnf", default_record());
    console::AdapterAnswers mda;
    mda.combination_bl = 0x01;
    host.console.text_mode().set_answers(mda);
    host.console.type("4");
    run_with({"a"});
    EXPECT_EQ(host.console.text_mode().cursor_shape(), (console::CursorShape{11, 12}));
    host.console.text_mode().set_answers(console::AdapterAnswers{});
    host.console.type("4");
    run_with({"a"});
    EXPECT_EQ(host.console.text_mode().cursor_shape(), (console::CursorShape{6, 7}));
}

TEST_F(Run, AFailedSaveGoesBackToTheMenuAndARetryKeepsTheEdits) {
    write_file("a.cnf", busy_record());
    std::filesystem::create_directory("B.CNF");
    host.console.type("3");  // fails: the target is a directory
    host.console.type("x");
    EXPECT_THROW(run_with({"a", "b"}), console::ScriptExhausted);
    EXPECT_EQ(testing::row_text(host.console.text_mode(), 24).substr(0, 12), "Disk Error! ");
    std::filesystem::remove("B.CNF");
    host.console.type("3");
    host.console.type("3");  // works now
    EXPECT_EQ(run_with({"a", "b"}), exit_success);
    EXPECT_EQ(read_file("B.CNF"), busy_record());
}

}  // namespace
}  // namespace zukcfg::shell
