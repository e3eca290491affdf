// The command line: its grammar through the library, and the built program
// as a script meets it: standard input and output for "-", the bytes it
// writes on each stream, its exit statuses, and write errors.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "command_fixture.h"
#include "program_run.h"
#include "support/records.h"
#include "version.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/cli.h"

namespace zukcfg::zukcnf {
namespace {

using testing::ProgramRun;
using testing::run_zukcnf;
using zukcfg::testing::busy_record;
using zukcfg::testing::default_record;
using zukcfg::testing::read_file;
using zukcfg::testing::write_file;

// The iterator pair copies each byte, zeros included, so a whole binary record can go to a
// program's standard input or be compared with what it wrote.
std::string text_of(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Runs the command line inside the test process, on the fixture's string streams. The Program
// tests below start the built binary instead.
class CommandLine : public testing::CommandTest {
protected:
    // Puts the program's name before the words, as argv has it, and returns the exit status. The
    // words are taken by value because the insertion changes them. After the call, out and err
    // hold this run's output alone, so a test that needs an earlier run's text must copy it first.
    int run(std::vector<const char*> words) {
        words.insert(words.begin(), "zukcnf");
        // The array has no null pointer after its last word, as main's argv would have; the count
        // alone marks its end. Calling io() here is what empties out and err before the command
        // starts.
        return run_command_line(static_cast<int>(words.size()), words.data(), io());
    }
};

TEST_F(CommandLine, HelpAndVersion) {
    EXPECT_EQ(run({"--version"}), exit_ok);
    EXPECT_EQ(out.str(), "zukcnf " + std::string(zukcfg::version) + "\n");
    EXPECT_EQ(run({"--help"}), exit_ok);
    EXPECT_TRUE(out.str().starts_with("Usage: zukcnf COMMAND")) << out.str();
    EXPECT_EQ(run({"-h"}), exit_ok);
    // The pattern spans the heading and the line after it, so it also pins show as the first
    // command listed.
    EXPECT_NE(out.str().find("\nCommands:\n  show "), std::string::npos) << out.str();
    // A command's --help wherever it stands, before "--".
    EXPECT_EQ(run({"diff", "a.cnf", "-h"}), exit_ok);
    EXPECT_TRUE(out.str().starts_with("Usage: zukcnf diff [-q|--quiet] A B\n")) << out.str();
    EXPECT_EQ(run({"set", "--help"}), exit_ok);
    // The example stands in single quotes because a shell may take unquoted brackets as a file
    // name pattern.
    EXPECT_NE(out.str().find("'alphabet[2].name=GREEK'"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "");
}

// "help" as git's: alone the program's help, with a command that command's.
TEST_F(CommandLine, HelpNamesTheProgramsHelpOrACommands) {
    ASSERT_EQ(run({"--help"}), exit_ok);
    // A copy, since the next run empties out.
    const std::string program_help = out.str();
    // The program's help has to list help itself among the commands, padded into the same kind of
    // column.
    EXPECT_NE(program_help.find("\n  help        "), std::string::npos) << program_help;
    ASSERT_EQ(run({"diff", "--help"}), exit_ok);
    const std::string diff_help = out.str();
    // "help --help" gives the program's help, not a page about help; "help diff" must match "diff
    // --help" to the byte.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"help"}, program_help},
        {{"help", "--help"}, program_help},
        {{"help", "diff"}, diff_help},
    };
    for (const auto& [words, text] : cases) {
        SCOPED_TRACE(words.size());
        EXPECT_EQ(run(words), exit_ok);
        EXPECT_EQ(out.str(), text);
        EXPECT_EQ(err.str(), "");
    }
}

// Without a command nothing runs: the help, as a usage error.
TEST_F(CommandLine, NoCommandPrintsTheHelpAsAUsageError) {
    ASSERT_EQ(run({"--help"}), exit_ok);
    const std::string program_help = out.str();
    // The empty list leaves the program's name as the one word. The help then goes to standard
    // error, so a script that captures standard output gets nothing.
    EXPECT_EQ(run({}), exit_usage);
    EXPECT_EQ(err.str(), program_help);
    EXPECT_EQ(out.str(), "");
}

// No case creates the files it names, so a.cnf does not exist in the fresh directory. Each message
// is nevertheless about the words: the command line is judged before a missing file could be
// reported.
TEST_F(CommandLine, UsageErrorsAreOneLineEachThatBeginsWithTheProgramsName) {
    struct Case {
        std::vector<const char*> words;
        std::string message;
    };
    // A near miss gets a suggestion, as "hlep" gets "help"; "frobnicate" is near nothing and is
    // pointed to --help. "--quiet=yes" is unknown as a whole, since the option takes no value.
    // Standard input can be consumed once, so a second "-" among the files read is refused.
    const Case cases[] = {
        {{"help", "shwo"}, "there is no command \"shwo\"; did you mean \"show\"?"},
        {{"help", "show", "get"},
         "help: one operand too many: \"get\" (usage: zukcnf help [COMMAND])"},
        {{"hlep"}, "there is no command \"hlep\"; did you mean \"help\"?"},
        {{"shwo", "a.cnf"}, "there is no command \"shwo\"; did you mean \"show\"?"},
        {{"exprot"}, "there is no command \"exprot\"; did you mean \"export\"?"},
        {{"frobnicate"}, "there is no command \"frobnicate\" (zukcnf --help lists them)"},
        {{"-V"}, "unknown option \"-V\""},
        {{"--verison"}, "unknown option \"--verison\"; did you mean \"--version\"?"},
        {{"check", "--strict", "a.cnf"}, "check: unknown option \"--strict\""},
        {{"diff", "--quite", "a", "b"},
         "diff: unknown option \"--quite\"; did you mean \"--quiet\"?"},
        {{"diff", "--quiet=yes", "a", "b"},
         "diff: unknown option \"--quiet=yes\"; did you mean \"--quiet\"?"},
        {{"show"}, "show: FILE is missing (usage: zukcnf show [--all-printers] FILE)"},
        {{"diff", "a.cnf"}, "diff: B is missing (usage: zukcnf diff [-q|--quiet] A B)"},
        {{"get", "a.cnf"}, "get: NAME is missing (usage: zukcnf get [--stored] FILE NAME...)"},
        {{"show", "a.cnf", "b.cnf"},
         "show: one operand too many: \"b.cnf\" (usage: zukcnf show [--all-printers] FILE)"},
        {{"names", "x"}, "names: one operand too many: \"x\" (usage: zukcnf names [--json])"},
        {{"set", "a.cnf", "printer_port"}, "set: \"printer_port\" is not NAME=VALUE"},
        {{"diff", "-", "-"}, "diff: only one of the files can be standard input (-)"},
        {{"check", "a.cnf", "-", "b.cnf", "-"}, "check: standard input (-) can be read only once"},
        {{"completion", "tcsh"},
         "completion: there is no completion for \"tcsh\"; the shells are bash, zsh and fish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run(c.words), exit_usage);
        // The whole text is compared, so a second line or a usage page after the message would
        // fail the case.
        EXPECT_EQ(err.str(), "zukcnf: " + c.message + "\n");
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(CommandLine, OptionsStandAnywhereBeforeTwoDashes) {
    write_file("new.cnf", default_record());
    write_file("busy.cnf", busy_record());
    // The option stands between the two operands and still counts: the files differ, which gives
    // exit_failed, and nothing is printed.
    EXPECT_EQ(run({"diff", "new.cnf", "-q", "busy.cnf"}), exit_failed);
    EXPECT_EQ(out.str(), "");
    // After "--" a word that begins with a dash is a file name, here that of a new default record.
    EXPECT_EQ(run({"new", "--", "-x.cnf"}), exit_ok) << err.str();
    EXPECT_EQ(read_file("-x.cnf"), default_record());
    EXPECT_EQ(run({"get", "new.cnf", "--stored", "printer_port"}), exit_ok);
    // With --stored the number in the record is printed: 0, where the plain form of the same
    // setting reads LPT1.
    EXPECT_EQ(out.str(), "0\n");
}

// The steps are a chain and their order matters: new makes the file, set changes it, get and
// export read the change, and import builds the second file from the export.
TEST_F(CommandLine, EachCommandRuns) {
    EXPECT_EQ(run({"new", "a.cnf"}), exit_ok);
    // A.CNF must reach the a.cnf made above, since the later steps read the new values from a.cnf:
    // file names match without regard to case.
    EXPECT_EQ(run({"set", "A.CNF", "printer_port=LPT2", "alphabet[2].name=GREEK"}), exit_ok);
    EXPECT_EQ(run({"check", "a.cnf"}), exit_ok);
    EXPECT_EQ(run({"show", "a.cnf", "--all-printers"}), exit_ok);
    EXPECT_EQ(run({"get", "a.cnf", "alphabet[2].name", "printer_port"}), exit_ok);
    // One value a line, in the order the names were asked for.
    EXPECT_EQ(out.str(), "GREEK\nLPT2\n");
    EXPECT_EQ(run({"export", "a.cnf"}), exit_ok);
    // The exported JSON becomes the input of the import. This has to come before the next run,
    // which empties out. str() replaces the text but leaves the stream's state flags, so a test
    // that feeds in a second time would have to clear them too.
    in.str(out.str());
    EXPECT_EQ(run({"import", "-", "b.cnf"}), exit_ok);
    EXPECT_EQ(run({"diff", "a.cnf", "b.cnf"}), exit_ok);
    // Comparing bytes is stricter than the diff above: the way through JSON and back must restore
    // the whole record.
    EXPECT_EQ(read_file("b.cnf"), read_file("a.cnf"));
}

TEST_F(CommandLine, ASettingsFileIsNotWrittenToATerminal) {
    // The last member says that standard output is a terminal. The fixture's own Io leaves it at
    // its default, so this test builds one over the same streams and calls run_command_line
    // directly.
    Io terminal{in, out, err, ops, true};
    const char* words[] = {"zukcnf", "new", "-"};
    EXPECT_EQ(run_command_line(3, words, terminal), exit_failed);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "zukcnf: -: a settings file is not written to a terminal; "
              "redirect standard output\n");
}

// Runs the built binary as a child process. The fixture's directory is what the tests share with
// it, so files written here are found by their relative names; output and status come back in a
// ProgramRun, not in out and err.
class Program : public testing::CommandTest {};

TEST_F(Program, DashIsStandardInputOrOutputAndDotSlashDashAFile) {
    write_file("busy.cnf", busy_record());
    write_file("new.cnf", default_record());
    const std::string busy = text_of(busy_record());
    // Reading the named file gives the text that reading the same bytes from standard input must
    // give.
    const ProgramRun shown = run_zukcnf({"show", "busy.cnf"});
    const ProgramRun exported = run_zukcnf({"export", "busy.cnf"});

    ProgramRun run = run_zukcnf({"show", "-"}, busy);
    EXPECT_EQ(run.status, 0) << run.err;
    // The first line names the file and is the one that may differ. From the first line break on,
    // both outputs must be equal: "File: busy.cnf" becomes "File: -" and the rest stays.
    EXPECT_EQ(run.out, "File: -" + shown.out.substr(shown.out.find('\n')));
    run = run_zukcnf({"export", "-"}, busy);
    EXPECT_EQ(run.out, exported.out);
    // One operand is a file and the other standard input; the results follow the order of the
    // operands.
    run = run_zukcnf({"check", "new.cnf", "-"}, text_of(default_record()));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "new.cnf: ok\n-: ok\n");
    run = run_zukcnf({"diff", "busy.cnf", "-"}, busy);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    run = run_zukcnf({"get", "-", "printer_port"}, text_of(default_record()));
    EXPECT_EQ(run.out, "LPT1\n");

    // Files written: the bytes the save would write.
    run = run_zukcnf({"import", "-", "-"}, exported.out);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, busy);
    run = run_zukcnf({"new", "-"});
    EXPECT_EQ(run.out, text_of(default_record()));
    run = run_zukcnf({"set", "-", "printer_port=LPT3"}, text_of(default_record()));
    // The same change made in a file gives the expected bytes for the run above, whose output is
    // still in run. From here on new.cnf is no longer a default record.
    ASSERT_EQ(run_zukcnf({"set", "new.cnf", "printer_port=LPT3"}).status, 0);
    EXPECT_EQ(run.out, text_of(read_file("new.cnf")));
    run = run_zukcnf({"set", "-", "printer_port=LPT4"}, text_of(default_record()));
    EXPECT_EQ(run.status, 1);
    // A refused value must leave standard output empty, so that no partial or unchanged record
    // reaches whatever the output is redirected to.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zukcnf: printer_port=LPT4: not one of: LPT1, LPT2, LPT3 (or 0..2)\n"
              "zukcnf: nothing is written\n");

    // Standard input that is no settings file.
    run = run_zukcnf({"show", "-"}, busy.substr(0, 100));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zukcnf: -: is not a settings file: it has 100 bytes, fewer than 4364\n");

    // None of the runs above may have taken "-" for a file name. With "./-" the next run does
    // create a file of that name, so this check has to come first.
    EXPECT_FALSE(std::filesystem::exists("-"));
    run = run_zukcnf({"new", "./-"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(read_file("-"), default_record());
    EXPECT_EQ(run_zukcnf({"check", "./-"}).out, "./-: ok\n");
}

// What a shell's <(...) names (/dev/fd/63, a link to a pipe), a FIFO and a
// device open as they are given and are read once, as "-" is; the name as
// given is the one shown.
TEST_F(Program, ANameThatOpensAsAPipeIsReadAsStandardInputIs) {
    write_file("busy.cnf", busy_record());
    write_file("new.cnf", default_record());
    // The expected texts come from the plain files. For show the first line is replaced in the
    // case below; diff's output is compared as it is, because it does not contain the files'
    // names.
    const std::string shown = run_zukcnf({"show", "busy.cnf"}).out;
    const std::string diffed = run_zukcnf({"diff", "new.cnf", "busy.cnf"}).out;
    struct Case {
        const char* script;  // run by bash with zukcnf as $1
        int status;
        std::string out;
        std::string err;
    };
    // Bash numbers these pipes downwards, so the first substitution is /dev/fd/63 and the second
    // /dev/fd/62. check reports a bad file among its results on standard output, while show
    // reports it on standard error.
    const Case cases[] = {
        {R"("$1" show <(cat busy.cnf))", 0, "File: /dev/fd/63" + shown.substr(shown.find('\n')),
         ""},
        {R"("$1" diff new.cnf <(cat busy.cnf))", 1, diffed, ""},
        {R"("$1" diff <(cat new.cnf) <(cat busy.cnf))", 1, diffed, ""},
        {R"("$1" check <(cat new.cnf) <(head -c 100 busy.cnf))", 1,
         "/dev/fd/63: ok\n/dev/fd/62: is not a settings file: it has 100 bytes, fewer than 4364\n",
         ""},
        // The shell holds the FIFO open for writing: the bytes wait in it.
        {R"(mkfifo f && exec 3<>f && cat busy.cnf >&3 && "$1" get f printer_port)", 0,
         run_zukcnf({"get", "busy.cnf", "printer_port"}).out, ""},
        {R"("$1" show /dev/null)", 1, "",
         "zukcnf: /dev/null: is not a settings file: it has 0 bytes, fewer than 4364\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The words after the -c string become $0, $1 and $2: "bash", the binary and the test's
        // directory. The script changes to that directory first, so that the relative names in the
        // cases resolve.
        const ProgramRun run = testing::run_program(
            "/bin/bash", {"-c", std::string("cd \"$2\" && ") + c.script, "bash", ZUKCNF_BINARY,
                          std::filesystem::current_path().string()});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        // One case makes the FIFO. For the others there is nothing to remove, which
        // std::filesystem::remove does not treat as an error.
        std::filesystem::remove("f");
    }
}

// "" would reach the system as the working directory ("Is a directory").
TEST_F(Program, AnEmptyFileNameIsSaidToBeEmpty) {
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string err;
    };
    // Two colons in a row are the empty name shown in its usual place before the message. diff
    // gives 2 because its 1 means that the settings differ.
    const Case cases[] = {
        {{"show", ""}, 1, "zukcnf: : the file name is empty\n"},
        {{"get", "", "printer_port"}, 1, "zukcnf: : the file name is empty\n"},
        {{"diff", "", "-"}, 2, "zukcnf: : the file name is empty\n"},
        {{"import", "", "out.cnf"}, 1, "zukcnf: : the file name is empty\n"},
        {{"new", ""}, 1, "zukcnf: the file name is empty; nothing is written\n"},
        {{"set", "", "printer_port=LPT2"}, 1, "zukcnf: : the file name is empty\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0]);
        // Standard input holds a good record in every case, so in "diff '' -" the empty name is
        // the one thing that can fail.
        const ProgramRun run = run_zukcnf(c.words, text_of(default_record()));
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(run_zukcnf({"check", ""}).out, ": the file name is empty\n");
    // This test writes no files of its own, so anything found here, such as import's out.cnf,
    // would come from a failed command.
    EXPECT_TRUE(std::filesystem::is_empty(".")) << "a file was written";
}

// Writes to /dev/full fail with "No space left on device". Short output such as that of --version
// can wait in a buffer until it is flushed, so the program has to check the flush as well as the
// writes to notice the error.
TEST_F(Program, AWriteErrorOnStandardOutputIsAFailure) {
    write_file("busy.cnf", busy_record());
    write_file("new.cnf", default_record());
    // clang-format off
    const std::vector<std::vector<std::string>> commands = {
        {"--help"}, {"--version"}, {"show", "--help"}, {"show", "busy.cnf"},
        {"get", "busy.cnf", "printer_port"}, {"names"}, {"names", "--json"},
        {"check", "new.cnf"}, {"export", "busy.cnf"}, {"new", "-"},
        {"completion", "bash"},
    };
    // clang-format on
    for (const auto& words : commands) {
        SCOPED_TRACE(words.back());
        const ProgramRun run = run_zukcnf(words, "", "/dev/full");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "zukcnf: write error: No space left on device\n");
    }
    // diff keeps 1 for "the settings differ".
    ProgramRun run = run_zukcnf({"diff", "new.cnf", "busy.cnf"}, "", "/dev/full");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zukcnf: write error: No space left on device\n");
    // Nothing written, nothing failed.
    run = run_zukcnf({"diff", "-q", "new.cnf", "busy.cnf"}, "", "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // set on a named file prints nothing on success, so the full device does not matter. The value
    // is given in its stored form: 2 stands for LPT3.
    EXPECT_EQ(run_zukcnf({"set", "new.cnf", "printer_port=2"}, "", "/dev/full").status, 0);
}

TEST_F(Program, DiffQuietTellsByItsStatusAlone) {
    write_file("new.cnf", default_record());
    write_file("busy.cnf", busy_record());
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string err;
    };
    // NEW.CNF opens new.cnf, so the first case compares the file with itself. Quiet drops the
    // differences but not the errors: a missing file still gives its line and status 2.
    const Case cases[] = {
        {{"diff", "--quiet", "new.cnf", "NEW.CNF"}, 0, ""},
        {{"diff", "-q", "new.cnf", "busy.cnf"}, 1, ""},
        {{"diff", "-q", "new.cnf", "missing.cnf"},
         2,
         "zukcnf: missing.cnf: cannot be opened: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[2]);
        const ProgramRun run = run_zukcnf(c.words);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(Program, GetPrintsEachValueAsShowDoes) {
    record::ConfigImage image = testing::saved_default();
    // 42 is outside the list of printers, so get has no name to show and prints question marks
    // with the number in brackets.
    image.set_word(record::general::printer_index, 42);
    image.set_word(record::general::printer_port, 1);
    // The hex escape ends at 01 because K is no hex digit. The four bytes overwrite the start of
    // the field, and the control byte must come out as the text \x01.
    std::ranges::copy(std::string_view("GR\x01K"), image.text(record::alphabet::name(1)).begin());
    write_record("conf.cnf", image);
    ProgramRun run = run_zukcnf({"get", "conf.cnf", "printer_port", "alphabet[1].name", "printer",
                                 "alphabet[0].number", "alphabet[0].direction"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "LPT2\nGR\\x01K\n????????????????? [42]\n1\n--->\n");
    // Stored and shown values differ: alphabet[0].number is 0 in the record and was printed as 1
    // above. Text has no separate stored form and is still escaped.
    run = run_zukcnf({"get", "--stored", "conf.cnf", "printer_port", "alphabet[1].name",
                      "alphabet[0].number", "alphabet[0].justify"});
    EXPECT_EQ(run.out, "1\nGR\\x01K\n0\n0\n");
    // Both wrong names are reported in one run, and the value of the good one is held back. The
    // second suggestion mends the index as well as the word, since alphabet[9] does not exist
    // either.
    run = run_zukcnf({"get", "conf.cnf", "printer_port", "printer_prot", "alphabet[9].nmae"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(
        run.err,
        "zukcnf: there is no setting \"printer_prot\"; did you mean \"printer_port\"?\n"
        "zukcnf: there is no setting \"alphabet[9].nmae\"; did you mean \"alphabet[4].name\"?\n");
}

TEST_F(Program, NamesListsEverySettingForPeopleAndForPrograms) {
    const ProgramRun plain = run_zukcnf({"names"});
    EXPECT_EQ(plain.status, 0);
    // One line for each setting of the catalogue. The cast gives both sides a signed type.
    EXPECT_EQ(std::ranges::count(plain.out, '\n'), static_cast<long>(catalogue().size()));
    for (const char* line : {
             "printer_port                 list     LPT1, LPT2, LPT3\n",
             "alphabet[1].name             text     at most 8 characters, not \" * / : ; < > ? "
             "\\\n",
             "alphabet[4].number           number   1..16\n",
             "alphabet[0].direction        list     <---, --->\n",
             "printer[10].directory        text     at most 64 characters, not \" * / ; < > ?\n",
         }) {
        EXPECT_NE(plain.out.find(line), std::string::npos) << line;
    }
    // ordered_json keeps members in the order they were written, so the dumps below also check
    // that order; the library's plain json type would sort them by name.
    const ProgramRun json = run_zukcnf({"names", "--json"});
    const auto names = nlohmann::ordered_json::parse(json.out);
    ASSERT_EQ(names.size(), catalogue().size());
    // The positions are those of the catalogue, so a setting added or moved ahead of these entries
    // shifts the indexes here and below.
    EXPECT_EQ(
        names[6].dump(),
        R"({"name":"printer_port","kind":"list","offset":101,"values":["LPT1","LPT2","LPT3"]})");
    EXPECT_EQ(
        names[20].dump(),
        R"({"name":"alphabet[0].number","kind":"number","offset":141,"lowest":1,"highest":16})");
    // Inside the JSON string the quote and the backslash are escaped, so nine characters are
    // refused, the same nine that the plain listing gives for alphabet[1].name.
    EXPECT_EQ(
        names[19].dump(),
        R"({"name":"alphabet[0].name","kind":"text","offset":132,"max_length":8,"refused":"\"*/:;<>?\\"})");
}

// A control byte printed raw could act on the terminal, so tab, ESC and BEL appear as \t, \e and
// \a, and a lone 9b byte as \x9b. The two bytes of a UTF-8 é pass unchanged. The literal for 9b is
// split in two because the digits after it would otherwise be read as part of the escape.
TEST_F(Program, NamesFromOutsideShowTheirControlBytesEscaped) {
    write_file("a\tb.cnf", default_record());
    write_file("caf\xc3\xa9.cnf", default_record());
    struct Case {
        std::vector<std::string> words;
        std::string out;
        std::string err;
    };
    // clang-format off
    const Case cases[] = {
        {{"show", "x\x1b]0;pwned\a.cnf"}, "",
         "zukcnf: x\\e]0;pwned\\a.cnf: cannot be opened: No such file or directory\n"},
        {{"check", "a\tb.cnf", "caf\xc3\xa9.cnf", "\x9b" "31m"}, "a\\tb.cnf: ok\ncaf\xc3\xa9.cnf: ok\n"
         "\\x9b31m: cannot be opened: No such file or directory\n", ""},
        {{"set", "a\tb.cnf", "\x1b[2J=1"}, "",
         "zukcnf: \\e[2J=1: there is no setting \"\\e[2J\"\nzukcnf: a\\tb.cnf is left as it was\n"},
        {{"sh\x07ow"}, "", "zukcnf: there is no command \"sh\\aow\"; did you mean \"show\"?\n"},
        {{"show", "--\x1b[31m"}, "", "zukcnf: show: unknown option \"--\\e[31m\"\n"},
        {{"import", "-", "out.cnf"}, "",
         "zukcnf: -: settings[\"\\e]2;x\\a\"]: there is no setting \"\\e]2;x\\a\"\n"},
    };
    // clang-format on
    const std::string json =
        R"({"format":"zukcnf","version":1,"settings":{"\u001b]2;x\u0007":{}}})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const ProgramRun run = run_zukcnf(c.words, json);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(Program, BadJsonIsOneErrorLineAndExitOne) {
    // Leaves two braces open, the document's and that of settings, so a case that adds one setting
    // ends in three closing braces.
    const std::string head = R"({"format": "zukcnf", "version": 1, "settings": {)";
    struct Case {
        std::string json;
        std::string err;
    };
    // 1e400 is valid JSON but too large for a double. In the second case the bad byte is the
    // seventh character, hence column 7, and the ESC after it is not reached. Repeated members are
    // errors because an ordinary parse would keep one of them silently. The last case is valid
    // JSON too, but 1048576 spaces and two braces make 1048578 bytes, two over the limit.
    const Case cases[] = {
        {"1e400", "zukcnf: -: number overflow parsing '1e400'\n"},
        // The library's message quotes what it read.
        {"{\"a\": \x7f\x1b}",
         "zukcnf: -: parse error at line 1, column 7: syntax error while "
         "parsing value - invalid literal; last read: '\"a\": \\x7f'\n"},
        {head + R"("printer_port": {"stored": -1e999}}})",
         "zukcnf: -: number overflow parsing '-1e999'\n"},
        {head + R"("printer_port": {"stored": 1}, "printer_port": {"stored": 2}}})",
         "zukcnf: -: settings: member \"printer_port\" is given twice\n"},
        {head + R"("printer_port": {"stored": 1, "stored": 2}}})",
         "zukcnf: -: settings[\"printer_port\"]: member \"stored\" is given twice\n"},
        {R"({"format": "zukcnf", "format": "zukcnf", "version": 1})",
         "zukcnf: -: member \"format\" is given twice\n"},
        {std::string(1 << 20, ' ') + "{}",
         "zukcnf: -: has more than 1048576 bytes, more than any form of a settings file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const ProgramRun run = run_zukcnf({"import", "-", "out.cnf"}, c.json);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
    }
    // Checked once after the loop: no case may have left out.cnf or any other file behind.
    EXPECT_TRUE(dir.names().empty());
}

// 0 is success, 1 a negative answer or a refused change, and 2 a usage error or a diff that could
// not compare. busy.cnf is a readable record that check still finds fault with.
TEST_F(Program, ExitStatuses) {
    write_file("new.cnf", default_record());
    write_file("busy.cnf", busy_record());
    struct Case {
        std::vector<std::string> words;
        int status;
    };
    // clang-format off
    const Case cases[] = {
        {{"check", "new.cnf"}, 0},        {{"check", "new.cnf", "busy.cnf"}, 1},
        {{"check"}, 2},                   {{"diff", "new.cnf", "NEW.CNF"}, 0},
        {{"diff", "new.cnf", "busy.cnf"}, 1}, {{"diff", "new.cnf", "missing.cnf"}, 2},
        {{"set", "new.cnf", "alphabet[1].spacing=128"}, 1}, {{"-V"}, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.back());
        EXPECT_EQ(run_zukcnf(c.words).status, c.status);
    }
    // The set with spacing 128 was refused, so the file must still hold the default bytes.
    EXPECT_EQ(read_file("new.cnf"), default_record());
}

}  // namespace
}  // namespace zukcfg::zukcnf
