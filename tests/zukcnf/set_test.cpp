// set and new: changes the screens would make, refused as the screens
// refuse them, and a new record as zukcfg's first save writes it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "command_fixture.h"
#include "record/working_copies.h"
#include "support/records.h"
#include "support/scripted_files.h"
#include "zukcnf/assign.h"
#include "zukcnf/setting_value.h"

namespace zukcfg::zukcnf {
namespace {

using namespace record;
using testing::CommandTest;
using zukcfg::testing::read_file;

// Every test here starts from a conf.cnf holding the saved default record, so a value the test did
// not assign is known to be the default: alphabets numbered 1 to 5, printer 0, port LPT1.
class Set : public CommandTest {
protected:
    void SetUp() override { write_record("conf.cnf", testing::saved_default()); }

    // Reads the record back from disk, so it tells what was saved and not what the command held in
    // memory. The name has to be a real setting, for the result of find_setting is dereferenced
    // unchecked.
    std::string shown(const std::string& name) {
        return describe(*find_setting(name), read_record("conf.cnf"));
    }
};

// Each row is one run of set with all its assignments, then a look at one setting. A choice is
// shown as its text with the stored index in brackets, a plain number or a quoted text without
// one.
TEST_F(Set, TakesWhatTheScreensTake) {
    struct Case {
        std::vector<std::string> assignments;
        const char* setting;
        std::string shown;
    };
    // A choice is taken by its text or by its index: LPT2 and 1 both store 1, and " lpt3 " shows
    // that outer blanks and case do not count. Alphabet numbers are stored one lower than typed,
    // so 9 shows as "9 [8]". The row with two numbers swaps them: after its first assignment both
    // alphabets are number 2, so uniqueness may only be judged once every assignment is in.
    const Case cases[] = {
        {{"printer_port=LPT2"}, "printer_port", "LPT2 [1]"},
        {{"printer_port= lpt3 "}, "printer_port", "LPT3 [2]"},
        {{"printer_port=1"}, "printer_port", "LPT2 [1]"},
        {{"printer=Epson LQ / NEC P5"}, "printer_index", "Epson LQ / NEC P5 [2]"},
        {{"text_color=bright red"}, "text_color", "Bright Red [11]"},
        {{"background_color=0"}, "background_color", "Black [0]"},
        // A list of numbers is chosen by its texts: 3 alphabets, index 2.
        {{"alphabet_count_index=3"}, "alphabet_count_index", "3 [2]"},
        {{"insert_mode=off"}, "insert_mode", "Off [0]"},
        {{"alphabet[2].name=GREEK"}, "alphabet[2].name", "\"GREEK\""},
        {{"alphabet[2].name=GREEK   "}, "alphabet[2].name", "\"GREEK\""},
        {{"alphabet[2].name="}, "alphabet[2].name", "\"\""},
        {{"alphabet[1].number=9"}, "alphabet[1].number", "9 [8]"},
        {{"alphabet[0].number=2", "alphabet[1].number=1"}, "alphabet[1].number", "1 [0]"},
        {{"alphabet[1].spacing=12"}, "alphabet[1].spacing", "12"},
        {{"alphabet[0].direction=0"}, "alphabet[0].direction", "<--- [0]"},
        {{"font_directory=C:\\ZUK\\FONTS"}, "font_directory", "\"C:\\ZUK\\FONTS\""},
        {{"pft_directory=" + std::string(64, 'd')},
         "pft_directory",
         "\"" + std::string(64, 'd') + "\""},
        // Last: the spacing is looked at after the loop.
        {{"alphabet[1].justify=no", "alphabet[1].spacing=127"}, "alphabet[1].justify", "No [1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignments.front());
        // Back to the default for each row, so that no row leans on what an earlier one saved.
        write_record("conf.cnf", testing::saved_default());
        // The case of the name differs from the file's. Since shown reads conf.cnf, the save must
        // reach the file that is there and not make a second one beside it.
        ASSERT_EQ(set_command(io(), "CONF.cnf", c.assignments), exit_ok) << err.str();
        EXPECT_EQ(shown(c.setting), c.shown);
    }
    // Only the last row's record is still on disk. 127 is the largest spacing taken and sets all
    // of its seven bits, so if either of the two settings were stored over the other, this line or
    // the row's own check would fail.
    EXPECT_EQ(shown("alphabet[1].spacing"), "127") << "the justify bit and the spacing apart";
}

// The expected messages are whole and exact, since the user has only them to learn which
// assignment was refused and why.
TEST_F(Set, RefusesWhatTheScreensRefuseAndLeavesTheFile) {
    struct Case {
        std::vector<std::string> assignments;
        std::string message;
    };
    // Several rows stand on either side of a limit: spacing 128 has three digits and fails the
    // range, while 1000 is already too long to be read as a number. In the row with four
    // assignments the bad values are told first, in the order given, and the clash of numbers last
    // although its assignment came first, as it is looked for across the whole record. The good
    // printer_port among them must not be saved either.
    const Case cases[] = {
        {{"alphabet[1].number=17"},
         "zukcnf: alphabet[1].number=17: Alphabet numbers are between 1 and 16\n"},
        {{"alphabet[1].number=0"},
         "zukcnf: alphabet[1].number=0: Alphabet numbers are between 1 and 16\n"},
        {{"alphabet[1].number=1"},
         "zukcnf: alphabet[1].number is 1: Each alphabet must have a unique number! "
         "(alphabet[0].number is too)\n"},
        {{"alphabet[1].number=x"},
         "zukcnf: alphabet[1].number=x: not a number of at most 2 digits\n"},
        {{"alphabet[1].spacing=128"},
         "zukcnf: alphabet[1].spacing=128: Spacing numbers are between 0 and 127!\n"},
        {{"alphabet[1].spacing=1000"},
         "zukcnf: alphabet[1].spacing=1000: not a number of at most 3 digits\n"},
        {{"alphabet[2].name=A:B"},
         "zukcnf: alphabet[2].name=A:B: ':' cannot be typed in this field\n"},
        {{"alphabet[2].name=ABCDEFGHI"},
         "zukcnf: alphabet[2].name=ABCDEFGHI: longer than 8 characters\n"},
        {{"alphabet[2].name=caf\xc3\xa9"},
         "zukcnf: alphabet[2].name=caf\xc3\xa9: '\\xc3' cannot be typed in this field\n"},
        {{"pft_directory=" + std::string(65, 'd')},
         "zukcnf: pft_directory=" + std::string(65, 'd') + ": longer than 64 characters\n"},
        {{"font_directory=C:\\*"},
         "zukcnf: font_directory=C:\\*: '*' cannot be typed in this field\n"},
        {{"printer_port=LPT4"},
         "zukcnf: printer_port=LPT4: not one of: LPT1, LPT2, LPT3 (or 0..2)\n"},
        {{"printer_port=3"}, "zukcnf: printer_port=3: not one of: LPT1, LPT2, LPT3 (or 0..2)\n"},
        {{"startup_columns=1"}, "zukcnf: startup_columns=1: not one of: 80, 40\n"},
        {{"alphabet[5].name=X"},
         "zukcnf: alphabet[5].name=X: there is no setting \"alphabet[5].name\"; did you mean "
         "\"alphabet[4].name\"?\n"},
        // Every refusal is told, and then nothing is written.
        {{"alphabet[1].number=1", "paper_size=A4", "printer_port=LPT2",
          "beep_on_invalid_key=maybe"},
         "zukcnf: paper_size=A4: not one of: American, European (or 0..1)\n"
         "zukcnf: beep_on_invalid_key=maybe: not one of: Yes, No (or 0..1)\n"
         "zukcnf: alphabet[1].number is 1: Each alphabet must have a unique number! "
         "(alphabet[0].number is too)\n"},
    };
    // Read once, before the loop: no refused run may write, so the same bytes must hold after
    // every row.
    const std::vector<std::uint8_t> before = read_file("conf.cnf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignments.front());
        EXPECT_EQ(set_command(io(), "conf.cnf", c.assignments), exit_failed);
        // This compares all of err, so it relies on io() starting each run with an empty stream;
        // otherwise the second row would still see the first row's message.
        EXPECT_EQ(err.str(), c.message + "zukcnf: conf.cnf is left as it was\n");
        EXPECT_EQ(read_file("conf.cnf"), before);
    }
}

// Another program saves the file while set works on it.
TEST_F(Set, RefusesWhenTheFileChangedOnDiskMeanwhile) {
    zukcfg::testing::ScriptedFiles files;
    bool changed = false;
    // The flag limits the other program's save to the first close of the run. Without it every
    // later close would write the file again, and the test would no longer stand for a single
    // change made meanwhile.
    files.before = [&changed](std::string_view kind) {
        if (kind == "close" && !changed) {
            changed = true;
            write_record("conf.cnf", zukcfg::testing::image_of(zukcfg::testing::busy_record()));
        }
    };
    Io changing{in, out, err, files};
    EXPECT_EQ(set_command(changing, "conf.cnf", {"printer_port=LPT2"}), exit_failed);
    EXPECT_EQ(err.str(),
              "zukcnf: conf.cnf: changed on disk while zukcnf worked; it is left as it was\n");
    // The bytes must be the other program's, neither the default from SetUp nor a record with LPT2
    // in it.
    EXPECT_EQ(read_file("conf.cnf"), zukcfg::testing::busy_record());
}

TEST_F(Set, AFailedSaveSaysWhy) {
    zukcfg::testing::ScriptedFiles files;
    // The failure is set on writing, with the error of a full disk, whose system text then has to
    // appear in the message.
    files.fail_kind = "write";
    files.error = ENOSPC;
    Io full{in, out, err, files};
    EXPECT_EQ(set_command(full, "conf.cnf", {"printer_port=LPT2"}), exit_failed);
    EXPECT_EQ(err.str(),
              "zukcnf: conf.cnf: cannot be saved: No space left on device; "
              "any file of that name is unchanged\n");
    // The names in the directory show that the failed save left no temporary file next to
    // conf.cnf.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"conf.cnf"});
}

// The save's temporary file goes with the program, whichever signal ends it.
TEST_F(Set, ASignalWhileTheFileIsFlushedLeavesNoTemporaryFile) {
    const std::vector<std::uint8_t> before = read_file("conf.cnf");
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        // The signal is meant to end the process, so set runs in a child and the test program
        // lives on to look at what is left.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // SIGQUIT dumps core by default. A core file could land in the directory and spoil the
            // check of its names, so the child allows none.
            const rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            zukcfg::testing::ScriptedFiles files;
            // At the flush the new record is in the temporary file but has not yet taken the place
            // of conf.cnf, which is when a leftover is possible.
            files.before = [signal_number](std::string_view kind) {
                if (kind == "fsync") ::raise(signal_number);
            };
            // Should the signal fail to end the child, _exit stops it here without running the
            // rest of the tests a second time; the parent then sees a normal exit, and WIFSIGNALED
            // is false.
            Io io_of_child{in, out, err, files};
            ::_exit(set_command(io_of_child, "conf.cnf", {"printer_port=LPT2"}) + 10);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Cleaning up is not enough: the process must still die of the very signal it got, so that
        // whoever started it can tell.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << signal_number;
        EXPECT_EQ(dir.names(), std::vector<std::string>{"conf.cnf"});
        EXPECT_EQ(read_file("conf.cnf"), before);
    }
}

// A word without "=" is a fault in the command line, while a proper assignment to a file that is
// not there is a failed run; the exit codes keep the two apart.
TEST_F(Set, AWordThatIsNoAssignmentIsAUsageError) {
    EXPECT_EQ(set_command(io(), "conf.cnf", {"printer_port"}), exit_usage);
    EXPECT_EQ(set_command(io(), "missing.cnf", {"printer_port=1"}), exit_failed);
}

// The font table leaves the working copies of the selected printer equal
// to its set: storing them back or loading them again changes nothing.
void expect_working_copies_match(const ConfigImage& image, int printer, int last_alphabet) {
    // Store and load each work on their own copy, so the second check does not start from what the
    // first may have changed.
    ConfigImage stored = image;
    record::store_working_copies(stored, printer, last_alphabet);
    EXPECT_TRUE(stored == image);
    ConfigImage loaded = image;
    record::load_working_copies(loaded, printer, last_alphabet);
    EXPECT_TRUE(loaded == image);
}

std::string text_of(const ConfigImage& image, TextField field) {
    return std::string(image.text_view(field, field.size));
}

TEST(SetWorkingCopies, AFontOfTheSelectedPrinterGoesIntoItsSetAndItsWorkingCopy) {
    ConfigImage image = testing::saved_default();
    image.set_word(general::printer_index, 3);
    // A working copy that still holds another printer's fonts, as after a
    // printer change on the General Configuration screen.
    std::ranges::copy(std::string_view("OLD"), image.text(alphabet::printer_font(4, 5)).begin());
    // Two names for one font: alphabet 2, font 1 in the set of printer 3, and the same font in the
    // working copies. As printer 3 is selected, assigning by either name has to change both
    // places.
    for (const char* name : {"printer[3].font[2][1]", "alphabet[2].printer_font[1]"}) {
        SCOPED_TRACE(name);
        ConfigImage changed = image;
        // assign gives back something that tests true when it refuses, so false means the value
        // was taken.
        ASSERT_FALSE(assign(*find_setting(name), "ROMAN", changed));
        EXPECT_EQ(text_of(changed, printer_set::font(3, 2, 1)), "ROMAN");
        EXPECT_EQ(text_of(changed, alphabet::printer_font(2, 1)), "ROMAN");
        // Also fails if the OLD put into alphabet 4, font 5 is still in the working copy but not
        // in the set, though the assignment was to another font.
        expect_working_copies_match(changed, 3, 4);
    }
    ConfigImage changed = image;
    ASSERT_FALSE(assign(*find_setting("pft_directory"), "C:\\PFT", changed));
    EXPECT_EQ(text_of(changed, printer_set::directory(3)), "C:\\PFT");
    expect_working_copies_match(changed, 3, 4);
}

TEST(SetWorkingCopies, WhatNoTableShowsIsWrittenAlone) {
    ConfigImage image = testing::saved_default();
    image.set_word(general::printer_index, 3);
    image.set_word(general::alphabet_count_index, 1);  // alphabets 0 and 1 shown
    // A working copy that the table would load from printer 3's set.
    std::ranges::copy(std::string_view("OLD"), image.text(alphabet::printer_font(0, 0)).begin());
    // The first row's printer is not the selected one. The second row's is, but alphabet 2 lies
    // past the last one shown, so its font must not be carried over to the working copy.
    struct Case {
        const char* setting;
        TextField written;
    };
    // Fields of alphabets the table does not show, and a general setting.
    const Case cases[] = {
        {"printer[4].font[2][0]", printer_set::font(4, 2, 0)},
        {"printer[3].font[2][0]", printer_set::font(3, 2, 0)},
        {"alphabet[2].printer_font[0]", alphabet::printer_font(2, 0)},
        {"alphabet[3].name", alphabet::name(3)},
        {"font_directory", general::font_directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        ConfigImage changed = image;
        ASSERT_FALSE(assign(*find_setting(c.setting), "X", changed));
        ConfigImage expected = image;
        // One character makes the whole expected field, because these texts are empty in the
        // default record and the rest of the field is already as an empty text leaves it. The
        // comparison covers the full image, so OLD must have stayed too.
        expected.text(c.written)[0] = 'X';
        EXPECT_TRUE(changed == expected);
    }
}

TEST(SetWorkingCopies, ARefusedTableSettingLeavesTheWorkingCopiesAsTheyWere) {
    ConfigImage image = testing::saved_default();
    image.set_word(general::printer_index, 3);
    std::ranges::copy(std::string_view("OLD"), image.text(alphabet::printer_font(0, 0)).begin());
    ConfigImage changed = image;
    // A name the table shows, so a value that was taken would bring the working copies in line and
    // remove OLD. The refusal has to come before any of that.
    EXPECT_TRUE(assign(*find_setting("alphabet[0].name"), "A:B", changed));
    EXPECT_TRUE(changed == image);
}

// Runs on the plain fixture, without the conf.cnf that Set writes, and compares the bytes on disk.
TEST_F(CommandTest, NewWritesWhatZukcfgsFirstSaveWrites) {
    ASSERT_EQ(new_command(io(), "new.cnf"), exit_ok);
    EXPECT_EQ(read_file("new.cnf"), zukcfg::testing::default_record());
}

}  // namespace
}  // namespace zukcfg::zukcnf
