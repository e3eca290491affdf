/*
 * Runs the program from its arguments to its exit code, with a scripted host as the terminal and a
 * temporary directory for the files. Keys are queued with type() before the call; a run ends at 4,
 * or at a 3 whose save succeeds, and throws ScriptExhausted if the keys run out first. The host's
 * console outlives the run, so the last page can still be read. Two different contents,
 * busy_record and default_record, tell which file was loaded, written or left alone.
 */
#include "shell/run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "console/scripted.h"
#include "support/records.h"
#include "support/run_to_stream.h"
#include "support/screen_fixture.h"
#include "support/scripted_files.h"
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
    // The host and the output stream are shared by the calls within a test, so pages, counters and
    // printed text carry over from one call to the next.
    int run_with(std::vector<std::string> args) { return run(args, host, ops, out); }

    // Comes first so that the directory exists before the other members are made and goes after
    // them. The tests use relative names, which land in it.
    testing::TempDir dir;
    ScriptedHost host;
    record::FileOps ops;
    std::ostringstream out;
};

TEST_F(Run, FailuresBeforeTheMenuPrintTheirMessageWithoutATerminal) {
    // Ten bytes are no valid record, so this file is found but refused.
    write_file("bad.cnf", std::vector<std::uint8_t>(10));
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The cases also fix the order of the checks. Extensions and lengths are judged before a file
    // is looked up: a.cnf does not exist here, yet "b.dat" is what gets reported. The input name
    // is judged before the output name. A name without an extension gets .cnf, and a wrong
    // extension is shown in upper case from the first dot on, so a.cnf.bak becomes a.CNF.BAK.
    const Case cases[] = {
        {{"a.txt"}, "Input File: a.TXT has Invalid Extension - Must be CNF!\n"},
        {{"a.cnf.bak"}, "Input File: a.CNF.BAK has Invalid Extension - Must be CNF!\n"},
        {{"a.cnf", "b.dat"}, "Output File: b.DAT has Invalid Extension - Must be CNF!\n"},
        {{"a.txt", "b.dat"}, "Input File: a.TXT has Invalid Extension - Must be CNF!\n"},
        {{"missing"}, "Input File: missing.cnf Not Found!\n"},
        {{"bad"}, "Input File: bad.cnf Is Not a Valid Configuration File!\n"},
        {{std::string(5000, 'x')}, "Input File Name Is Too Long!\n"},
        {{"a", std::string(5000, 'y')}, "Output File Name Is Too Long!\n"},
        // A name cannot command the terminal the message is shown on.
        {{"x\x1b]0;pwned\x07"}, "Input File: x\\e]0;pwned\\a.cnf Not Found!\n"},
        {{"a.cnf", "b\x1b[2J.txt"},
         "Output File: b\\e[2J.TXT has Invalid Extension - Must be CNF!\n"},
    };
    for (const Case& c : cases) {
        // The stream would otherwise still hold the previous case's message.
        out.str("");
        EXPECT_EQ(run_with(c.args), exit_failure) << c.message;
        EXPECT_EQ(out.str(), c.message);
    }
    // No terminal was opened in any of the cases, and no file was created.
    EXPECT_EQ(host.opened, 0);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"bad.cnf"});
}

TEST_F(Run, OnlyAMissingInputFileTellsHowToStartOne) {
    write_file("bad.cnf", std::vector<std::uint8_t>(10));
    struct Case {
        std::vector<std::string> args;
        bool tells;
    };
    // A second name makes no difference: with a missing input file the hint is still given. A file
    // that exists but is invalid, or a name that is refused, gets none.
    const Case cases[] = {
        {{"missing"}, true}, {{"missing", "out"}, true},        {{"bad"}, false},
        {{"a.txt"}, false},  {{std::string(5000, 'x')}, false},
    };
    for (const Case& c : cases) {
        // Shortened, because one of the names is 5000 characters long.
        SCOPED_TRACE(c.args[0].substr(0, 10));
        // New for each case, so a hint from an earlier one cannot linger.
        RunMessages messages;
        EXPECT_EQ(run(c.args, host, ops, messages), exit_failure);
        EXPECT_FALSE(messages.failure.empty());
        if (c.tells) {
            EXPECT_EQ(messages.next_step,
                      "zukcfg without names asks for a file and can create it; "
                      "or zukcnf new FILE\n");
        } else {
            EXPECT_EQ(messages.next_step, "");
        }
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"bad.cnf"});
}

TEST_F(Run, OneNameEditsThatFileInPlaceWhateverItsCase) {
    write_file("a.cnf", busy_record());
    // All four spellings must lead to a.cnf on disk. The menu shows the name in upper case, but a
    // save under that spelling would add A.CNF to the directory.
    for (const char* name : {"a", "a.cnf", "a.Cnf", "A"}) {
        host.console.type("3");
        EXPECT_EQ(run_with({name}), exit_success) << name;
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(dir.names(), std::vector<std::string>{"a.cnf"}) << name;
        EXPECT_EQ(read_file("a.cnf"), busy_record());
    }
    // Each terminal opened must have been closed again, over all the runs above.
    EXPECT_EQ(host.closed, host.opened);
}

TEST_F(Run, NamesThatDifferOnlyInCaseNeverSendTheSaveElsewhere) {
    // Both folders can exist only where the file system tells upper from lower case, and the test
    // depends on that.
    std::filesystem::create_directory("Data");
    std::filesystem::create_directory("DATA");
    write_file("a.cnf", busy_record());
    // Its contents differ from a.cnf's, so a save that went here by mistake would show.
    write_file("A.CNF", default_record());
    write_file("Data/x.cnf", busy_record());
    struct Case {
        std::vector<std::string> args;
        const char* written;
    };
    // In the first two cases the file is saved with the bytes it already had, so what counts is
    // that A.CNF and the folder DATA stay untouched.
    const Case cases[] = {
        {{"a"}, "a.cnf"},
        {{"Data/x"}, "Data/x.cnf"},
        // A new file: the folder as written, the name upper-cased.
        {{"a", "Data/new"}, "Data/NEW.CNF"},
    };
    for (const Case& c : cases) {
        host.console.type("3");
        EXPECT_EQ(run_with(c.args), exit_success) << c.written;
        EXPECT_EQ(read_file(c.written), busy_record()) << c.written;
        EXPECT_EQ(read_file("A.CNF"), default_record()) << c.written;
        EXPECT_TRUE(std::filesystem::is_empty("DATA")) << c.written;
    }
}

// Loaded as a match without case, the file is saved where it was loaded
// from, though a file of the name exactly as typed appears meanwhile.
TEST_F(Run, ATwinOfTheInputNameMadeAfterTheLoadGetsNoSave) {
    write_file("A.CNF", busy_record());
    testing::ScriptedFiles files;
    // The twin is made once, at the close that ends the load. Without the flag, a later close
    // would write it again and could hide a save that went to it.
    bool made = false;
    files.before = [&made](std::string_view kind) {
        if (kind == "close" && !made) {
            made = true;
            write_file("a.cnf", default_record());
        }
    };
    host.console.type("3");
    // The typed name has no exact match at this point, so A.CNF is loaded.
    EXPECT_EQ(run(std::vector<std::string>{"a.cnf"}, host, files, out), exit_success);
    EXPECT_EQ(read_file("a.cnf"), default_record());
    EXPECT_EQ(read_file("A.CNF"), busy_record());
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"A.CNF", "a.cnf"}));
}

// Another program saves the file while it is being edited.
TEST_F(Run, AFileChangedOnDiskIsOverwrittenOnlyByASecondThree) {
    struct Case {
        const char* keys;
        bool overwritten;
    };
    // In "3x3" the first 3 finds the change and brings up the notice, x leaves it there, and the
    // second 3 overwrites. In the other script 1 and Esc visit a screen in between, so the last 3
    // counts as a first one again. That literal is in two parts because a hex escape takes in all
    // hex digits that follow, the 3 included.
    const Case cases[] = {
        {"3x3", true},
        {"31\x1b"
         "3",
         false},  // a screen in between: the notice is gone, and asked again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Written anew for each case, since the case before has changed the file.
        write_file("a.cnf", busy_record());
        testing::ScriptedFiles files;
        bool changed = false;
        files.before = [&changed](std::string_view kind) {
            // The load closes the file it has read: the other program saves.
            if (kind == "close" && !changed) {
                changed = true;
                write_file("a.cnf", default_record());
            }
        };
        host.console.type(c.keys);
        if (c.overwritten) {
            EXPECT_EQ(run(std::vector<std::string>{"a"}, host, files, out), exit_success);
            EXPECT_EQ(read_file("a.cnf"), busy_record());
        } else {
            EXPECT_THROW(run(std::vector<std::string>{"a"}, host, files, out),
                         console::ScriptExhausted);
            // The 49 characters are the 48 of the notice and one blank, which shows that the text
            // ends there.
            EXPECT_EQ(testing::row_text(host.console.text_mode(), 24).substr(0, 49),
                      "File Changed on Disk! Press 3 Again to Overwrite ");
            EXPECT_EQ(read_file("a.cnf"), default_record());
        }
    }
}

TEST_F(Run, TheMenuShowsTheUpperCasedOutputName) {
    write_file("a.cnf", busy_record());
    struct Case {
        std::vector<std::string> args;
        std::string shown;
    };
    // The folder sub does not exist, which does not matter until a save; a third name is ignored.
    const Case cases[] = {{{"a"}, "File: A.CNF"},
                          {{"a.cnf", "b"}, "File: B.CNF"},
                          {{"a.cnf", "sub/b.cnf", "ignored"}, "File: SUB/B.CNF"}};
    for (const Case& c : cases) {
        host.console.type("x");  // the key script runs out at the menu
        EXPECT_THROW(run_with(c.args), console::ScriptExhausted);
        std::string line = testing::row_text(host.console.text_mode(), 0);
        // One character more than the name is compared: the blank after it proves that nothing
        // follows.
        EXPECT_EQ(line.substr(0, c.shown.size() + 1), c.shown + " ");
    }
}

TEST_F(Run, TwoNamesLoadTheFirstAndSaveToTheSecond) {
    write_file("a.cnf", busy_record());
    host.console.type("3");
    EXPECT_EQ(run_with({"a.cnf", "b", "c", "d"}), exit_success);
    // The new file takes its name in upper case, and the surplus arguments leave no files behind.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"B.CNF", "a.cnf"}));
    EXPECT_EQ(read_file("B.CNF"), busy_record());
}

TEST_F(Run, ItemFourWritesNothing) {
    write_file("a.cnf", default_record());
    host.console.type("4");
    EXPECT_EQ(run_with({"a", "new"}), exit_success);
    // NEW.CNF would be here if leaving with 4 had created the output file.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.cnf"});
}

TEST_F(Run, TheScreenIsClearedAndTheCursorOnTheLastRowAtTheEnd) {
    write_file("a.cnf", default_record());
    host.console.type("4");
    run_with({"a"});
    // The default cell is the cleared state, so each cell must be back to it in character and
    // attribute.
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
    // The same console gives other answers for the second run, so the shape must be worked out
    // anew at each start and not kept from the first.
    host.console.text_mode().set_answers(console::AdapterAnswers{});
    host.console.type("4");
    run_with({"a"});
    EXPECT_EQ(host.console.text_mode().cursor_shape(), (console::CursorShape{6, 7}));
}

TEST_F(Run, AFailedSaveGoesBackToTheMenuAndARetryKeepsTheEdits) {
    write_file("a.cnf", busy_record());
    // The output name b becomes B.CNF, and a directory of that name cannot be written as a file.
    std::filesystem::create_directory("B.CNF");
    host.console.type("3");  // fails: the target is a directory
    host.console.type("x");
    EXPECT_THROW(run_with({"a", "b"}), console::ScriptExhausted);
    // Only the fixed beginning is compared; what follows is the reason for the failure.
    EXPECT_EQ(testing::row_text(host.console.text_mode(), 24).substr(0, 12), "Disk Error! ");
    std::filesystem::remove("B.CNF");
    host.console.type("3");
    host.console.type("3");  // works now
    EXPECT_EQ(run_with({"a", "b"}), exit_success);
    EXPECT_EQ(read_file("B.CNF"), busy_record());
}

}  // namespace
}  // namespace zukcfg::shell
