/*
 * Runs the dialogue that settles the input and output names when none were given. A loop reads an
 * input name and tests whether it opens; an existing file leads on to the output name, a missing
 * one to the question whether to create it. A refusal or an empty name starts the loop again. The
 * names go into the session with ".cnf" added, and the return value tells the caller whether there
 * is a file to load.
 */
#include "shell/file_prompts.h"

#include <fcntl.h>

#include <array>
#include <string>
#include <string_view>

#include "record/char_rules.h"
#include "record/file_names.h"
#include "screen/field_editor.h"
#include "screen/key_bar.h"
#include "screen/paint.h"
#include "screen/video.h"

namespace zukcfg::shell {
namespace {

constexpr int name_width = 8;
// Follows from the prompts: both are drawn at column 5 and have "[" at offset 13, so the first
// dash is at 5 + 14 = 19. Changing a prompt's wording means changing this too.
constexpr int name_column = 19;
constexpr int input_row = 9;
constexpr int output_row = 11;
// The question starts at column 35 and its "." is at offset 38, which gives 73.
constexpr int answer_column = 73;
// Above the title.
constexpr int spare_row = 0;

constexpr std::string_view input_prompt = "Input File:  [--------].cnf";
constexpr std::string_view create_question = "New File!  Do you want to Create it: [.]";
constexpr std::string_view output_prompt =
    "Output File: [--------].cnf  Or Return if Output file = Input File";

// Whether a file of that name exists and can be read, found whatever the
// case of its name.
bool can_open(record::FileOps& ops, const std::string& name) {
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO, and O_NOCTTY
    // keeps a terminal device from becoming the controlling terminal.
    const int fd = ops.open(record::resolve_case(name, ops).c_str(),
                            O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return false;
    ops.close(fd);
    return true;
}

constexpr screen::KeyBar input_name_keys =
    "Enter take the name  Esc leave zukcfg  Ins insert/overwrite  Del/BkSp delete";
constexpr screen::KeyBar output_name_keys =
    "Enter save under this name (none: the input file's)  Esc as Enter";
constexpr screen::KeyBar create_keys = "Y,Enter create the file  N,Enter ask for another name";

using NameField = std::array<char, name_width + 1>;

// Reads up to the first zero byte, for which the field type has one char more than name_width.
std::string text_of(const NameField& field) { return std::string(field.data()); }

}  // namespace

std::optional<bool> prompt_for_file_names(session::Session& session, record::FileOps& ops) {
    screen::Screen& screen = session.screen;
    screen::clear_screen(screen);
    screen::set_spare_row(screen, spare_row);
    screen::put_text_at(screen, 25, 1, "ZUK 3.2 General Configuration");
    screen::put_text_at(screen, 5, 5, "No Input or Output Files Specified");
    screen::put_text_at(screen, 5, 7, "Please Enter Input File");

    for (;;) {
        // A new, empty field each time round, so a name that was turned down does not come back.
        NameField input{};
        screen::put_text_at(screen, 5, input_row, input_prompt);
        screen::show_key_bar(screen, input_name_keys);
        const screen::key_code key = screen::edit_field(screen, input, name_column, input_row,
                                                        name_width, record::file_name_rule);
        // Esc ends the dialogue only here. The keys that end the other two fields are not looked
        // at, so there the field's content alone decides.
        if (key == screen::KEY_ESC) return std::nullopt;
        if (input[0] == '\0') continue;
        session.input_name = text_of(input) + ".cnf";

        if (can_open(ops, session.input_name)) {
            NameField output{};
            screen::put_text_at(screen, 5, output_row, output_prompt);
            screen::show_key_bar(screen, output_name_keys);
            screen::edit_field(screen, output, name_column, output_row, name_width,
                               record::file_name_rule);
            // "NEW" typed here gives "NEW.cnf"; an empty field gives the input name, which already
            // has its extension.
            session.output_name = output[0] == '\0' ? session.input_name : text_of(output) + ".cnf";
            return true;
        }

        screen::put_text_at(screen, 35, input_row, create_question);
        screen::show_key_bar(screen, create_keys);
        // Prefilled with "n", so leaving the field unchanged refuses. Anything but y or Y counts
        // as a refusal too.
        std::array<char, 2> answer = {'n', '\0'};
        screen::edit_field(screen, answer, answer_column, input_row, 1, record::file_name_rule);
        if (answer[0] == 'y' || answer[0] == 'Y') {
            session.output_name = session.input_name;
            return false;
        }
        // The input prompt drawn next ends at column 31 and would leave the question, in columns
        // 35 to 74, standing. The blanks cover columns 0 to 78.
        screen::put_text_at(screen, 0, input_row, std::string(79, ' '));
        screen::set_cursor(screen, 5, input_row);
    }
}

}  // namespace zukcfg::shell
