/*
 * Checks the dialogue that asks for the input and output file names, first alone and then as the
 * start of a whole run. Keys are queued before the call, since the prompt reads them from a
 * script, and afterwards the tests look at the names in the session, the screen rows and the
 * directory. An existing input leads to the output prompt, a missing one to a create question, and
 * Esc at the input name ends the dialogue. The later fixture starts the program without arguments
 * and goes on to the menu, where the record is saved or left.
 */
#include "shell/file_prompts.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "record/config_image.h"
#include "screen/keys.h"
#include "shell/run.h"
#include "support/records.h"
#include "support/run_to_stream.h"
#include "support/screen_fixture.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace zukcfg::shell {
namespace {

using namespace screen;
using testing::busy_record;
using testing::read_file;
using testing::write_file;

constexpr std::string_view title = "ZUK 3.2 General Configuration";
constexpr std::string_view no_files = "No Input or Output Files Specified";
constexpr std::string_view please = "Please Enter Input File";
// Drawn from column 35, which puts the dot, at index 38, in column 73, where the answer is typed.
constexpr std::string_view create_question = "New File!  Do you want to Create it: [.]";
// Drawn from column 5; the first dash is at index 14, so the field starts at column 19, directly
// below the input field.
constexpr std::string_view output_prompt =
    "Output File: [--------].cnf  Or Return if Output file = Input File";

// A screen row of 80 cells with text from column on.
std::string row_with(int column, std::string_view text) {
    std::string line(console::screen_columns, ' ');
    // Replaces as many blanks as the text is long, so the row stays 80 cells wide as long as the
    // text fits after the column.
    line.replace(static_cast<std::size_t>(column), text.size(), text);
    return line;
}

// Row 9 with the input prompt, the typed name in its field.
std::string input_row(std::string_view typed) {
    std::string field(typed);
    // Fills the field up to its 8 cells, so "ab" becomes "ab------"; a longer name would be cut.
    field.resize(8, '-');
    return row_with(5, "Input File:  [" + field + "].cnf");
}

// Row 11 with the output prompt, the typed name in its field.
std::string output_row(std::string_view typed) {
    std::string line = row_with(5, output_prompt);
    // Overwrites only the dashes that were typed over, so an empty name leaves the prompt as
    // drawn.
    line.replace(19, typed.size(), typed);
    return line;
}

class FilePrompts : public testing::ScreenTest {
protected:
    // Stored in upper case while the tests type "conf", so finding it depends on a lookup that
    // ignores case.
    void SetUp() override { write_file("CONF.CNF", busy_record()); }

    // Yields true for an existing input file, false for a new one to be created, and nothing when
    // the user leaves with Esc.
    std::optional<bool> prompt() { return prompt_for_file_names(session, ops); }
    void keys_then(std::string_view text, key_code ending) {
        type(text);
        keys({ending});
    }

    testing::TempDir dir;
    record::FileOps ops;
};

TEST_F(FilePrompts, DrawsItsTextsWithTheInputFieldAtColumn19) {
    keys_then("ab", KEY_ESC);
    EXPECT_EQ(prompt(), std::nullopt);
    EXPECT_EQ(row(1), row_with(25, title));
    EXPECT_EQ(row(5), row_with(5, no_files));
    EXPECT_EQ(row(7), row_with(5, please));
    EXPECT_EQ(row(9), input_row("ab"));
    // The field starts at column 19 and two letters were typed.
    EXPECT_EQ(video().cursor_column(), 21);
    for (const int r : {0, 2, 3, 4, 6, 8, 10, 11, 12, 24}) EXPECT_EQ(row(r), row_with(0, "")) << r;
}

TEST_F(FilePrompts, AnExistingFileWhateverItsCaseLeadsToTheOutputPrompt) {
    struct Case {
        std::string_view input;
        std::string_view output;
        key_code output_ending;
        std::string_view want_input;
        std::string_view want_output;
        std::string_view shown_output;  // in the field, refused characters left out
    };
    // ".cnf" is added to whatever was typed, so "conf.cnf" becomes "conf.cnf.cnf". An output name
    // that is empty or only blanks takes the input name, though typed blanks stay visible. Colons
    // and backslashes are refused: "c:o\\nf" leaves "conf".
    const Case cases[] = {
        {"conf", "", KEY_ENTER, "conf.cnf", "conf.cnf", ""},
        {"conf", "new", KEY_ENTER, "conf.cnf", "new.cnf", "new"},
        {"conf", "conf.cnf", KEY_ENTER, "conf.cnf", "conf.cnf.cnf", "conf.cnf"},
        {"conf", "  ", KEY_ENTER, "conf.cnf", "conf.cnf", "  "},
        // Esc at the output name is not a way out: it ends the field.
        {"conf", "", KEY_ESC, "conf.cnf", "conf.cnf", ""},
        {"conf", "ab", KEY_ESC, "conf.cnf", "ab.cnf", "ab"},
        {"c:o\\nf", "n:e\\w", KEY_ENTER, "conf.cnf", "new.cnf", "new"},
        {"CoNf", "", KEY_ENTER, "CoNf.cnf", "CoNf.cnf", ""},  // the case as typed
    };
    for (const Case& c : cases) {
        keys_then(c.input, KEY_ENTER);
        keys_then(c.output, c.output_ending);
        EXPECT_EQ(prompt(), std::optional<bool>(true)) << c.input;
        EXPECT_EQ(session.input_name, c.want_input);
        EXPECT_EQ(session.output_name, c.want_output);
        // The last four characters are the added ".cnf", which the field itself does not hold.
        EXPECT_EQ(row(9), input_row(c.want_input.substr(0, c.want_input.size() - 4)));
        EXPECT_EQ(row(11), output_row(c.shown_output)) << c.output;
        EXPECT_EQ(video().cursor_row(), 11);
    }
}

TEST_F(FilePrompts, AMissingFileIsCreatedOnlyOnY) {
    struct Case {
        std::string_view input;
        std::string_view answer;
        key_code ending;
        std::string_view want_name;
    };
    // The last case is missing although CONF.CNF exists, because the name looked for is
    // conf.cnf.cnf.
    const Case cases[] = {
        {"new", "y", KEY_ENTER, "new.cnf"},
        {"new", "Y", KEY_ENTER, "new.cnf"},
        {"new", "y", KEY_ESC, "new.cnf"},  // the answer counts, however it ends
        {"conf.cnf", "y", KEY_ENTER, "conf.cnf.cnf"},
    };
    for (const Case& c : cases) {
        keys_then(c.input, KEY_ENTER);
        keys_then(c.answer, c.ending);
        EXPECT_EQ(prompt(), std::optional<bool>(false)) << c.input;
        EXPECT_EQ(session.input_name, c.want_name);
        EXPECT_EQ(session.output_name, c.want_name);
        std::string question_row = input_row(c.input);
        question_row.replace(35, create_question.size(), create_question);
        // The answer takes the place of the dot in the question.
        question_row[73] = c.answer[0];
        EXPECT_EQ(row(9), question_row);
        EXPECT_EQ(video().cursor_column(), 73);
        EXPECT_EQ(row(11), row_with(0, "")) << "no output prompt";
    }
}

TEST_F(FilePrompts, AnyOtherAnswerBlanksRow9AndAsksAgainWithEmptyFields) {
    write_file("z.cnf", busy_record());
    struct Case {
        std::string_view answer;
        key_code ending;
    };
    // Only a y by itself creates the file; an empty answer, a blank and "yes" all count as a
    // refusal.
    const Case cases[] = {{"", KEY_ENTER},  {"x", KEY_ENTER}, {"n", KEY_ENTER},
                          {" ", KEY_ENTER}, {"", KEY_ESC},    {"yes", KEY_ESC}};
    for (const Case& c : cases) {
        keys_then("new", KEY_ENTER);
        keys_then(c.answer, c.ending);
        // Typed over a field still holding "new", this would be "zew".
        keys_then("z", KEY_ENTER);
        // Ends the output prompt, which appears because z.cnf exists; left empty, it makes the
        // output name equal the input name.
        keys({KEY_ENTER});
        EXPECT_EQ(prompt(), std::optional<bool>(true)) << c.answer;
        EXPECT_EQ(session.input_name, "z.cnf");
        EXPECT_EQ(session.output_name, "z.cnf");
        // Comparing the full row shows that the create question is gone as well as the old name.
        EXPECT_EQ(row(9), input_row("z"));
    }
}

TEST_F(FilePrompts, AnEmptyInputNameAsksAgain) {
    for (const std::string_view empty : {"", "   "}) {
        keys_then(empty, KEY_ENTER);
        keys_then("conf", KEY_ENTER);  // taken as the create answer if asked
        keys({KEY_ENTER});
        EXPECT_EQ(prompt(), std::optional<bool>(true));
        EXPECT_EQ(session.input_name, "conf.cnf");
        EXPECT_EQ(row(9), input_row("conf"));
    }
}

TEST_F(FilePrompts, EscAtTheInputNameIsTheWayOut) {
    keys_then("abc", KEY_ESC);
    EXPECT_EQ(prompt(), std::nullopt);
    keys_then("new", KEY_ENTER);
    keys_then("x", KEY_ENTER);
    keys_then("ab", KEY_ESC);
    EXPECT_EQ(prompt(), std::nullopt);
    // Every key was used, so each Esc ended the dialogue at the point intended and not at an
    // earlier one.
    EXPECT_EQ(console.keys_left(), 0U);
    // The prompt itself creates nothing.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"CONF.CNF"});
}

// The whole run of a start without file names.
class PromptedRun : public ::testing::Test {
protected:
    // An empty argument list is what brings up the file name prompts.
    int run_prompted() { return run({}, host, ops, out); }
    void type(std::string_view text) { host.console.type(text); }
    void key(key_code code) { host.console.push(testing::keystroke_for(code)); }
    [[nodiscard]] const console::TextMode& video() { return host.console.text_mode(); }

    testing::TempDir dir;
    testing::ScriptedHost host;
    record::FileOps ops;
    std::ostringstream out;
};

TEST_F(PromptedRun, EscAtThePromptLeavesAClearedScreenAndWritesNothing) {
    type("abc");
    key(KEY_ESC);
    EXPECT_EQ(run_prompted(), exit_success);
    for (const console::Cell& cell : video().cells()) EXPECT_EQ(cell, console::Cell{});
    EXPECT_EQ(video().cursor_column(), 0);
    EXPECT_EQ(video().cursor_row(), 24);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(dir.names().empty());
    // Whatever the host opened for the run has been closed again by its end.
    EXPECT_EQ(host.closed, host.opened);
}

TEST_F(PromptedRun, ANewNameIsSavedAsANewRecordUnderTheUpperCasedName) {
    type("new");
    key(KEY_ENTER);
    type("y");
    key(KEY_ENTER);
    // The y only agrees to a new record; it is this '3' at the menu that writes it.
    type("3");
    EXPECT_EQ(run_prompted(), exit_success);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"NEW.CNF"});
    EXPECT_EQ(read_file("NEW.CNF").size(), record::record_size);
    EXPECT_EQ(read_file("NEW.CNF"), testing::default_record());
}

TEST_F(PromptedRun, AnExistingFileIsLoadedAndSavedWhereTheOutputPromptSays) {
    struct Case {
        std::string_view output;
        char item;
        std::vector<std::string> want_names;
    };
    // '4' leaves without saving and '3' saves. Saving with an empty output name goes back into
    // conf.cnf and makes no second CONF.CNF. The expected names are in byte order, so capitals
    // come first.
    const Case cases[] = {
        {"", '4', {"conf.cnf"}},
        {"new", '4', {"conf.cnf"}},
        {"", '3', {"conf.cnf"}},
        {"new", '3', {"NEW.CNF", "conf.cnf"}},
    };
    for (const Case& c : cases) {
        // Gives each case an empty directory of its own, so a NEW.CNF from one case cannot appear
        // in another's listing.
        testing::TempDir fresh;
        write_file("conf.cnf", busy_record());
        type("conf");
        key(KEY_ENTER);
        type(c.output);
        key(KEY_ENTER);
        type(std::string(1, c.item));
        EXPECT_EQ(run_prompted(), exit_success);
        EXPECT_EQ(fresh.names(), c.want_names) << c.output << c.item;
        // No edits were made, so a saved copy must equal the input byte for byte.
        for (const std::string& name : c.want_names) EXPECT_EQ(read_file(name), busy_record());
    }
}

TEST_F(PromptedRun, TheMenuShowsTheUpperCasedOutputName) {
    write_file("conf.cnf", busy_record());
    struct Case {
        std::vector<std::string_view> answers;  // each ended by Enter
        std::string shown;
    };
    const Case cases[] = {
        {{"conf", ""}, "File: CONF.CNF"},
        {{"conf", "Out"}, "File: OUT.CNF"},
        {{"new", "y"}, "File: NEW.CNF"},
    };
    for (const Case& c : cases) {
        for (const std::string_view answer : c.answers) {
            type(answer);
            key(KEY_ENTER);
        }
        // 'x' chooses no item, so the menu is still on screen when the script ends and can be read
        // after the exception.
        type("x");  // the key script runs out at the menu
        EXPECT_THROW(run_prompted(), console::ScriptExhausted);
        // One column more than the name is compared, and it must be blank, so a longer name would
        // not pass.
        EXPECT_EQ(testing::row_text(video(), 0).substr(0, c.shown.size() + 1), c.shown + " ");
    }
}

}  // namespace
}  // namespace zukcfg::shell
