#include "shell/run.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "record/config_file.h"
#include "record/file_names.h"
#include "record/visible_name.h"
#include "screen/paint.h"
#include "screen/video.h"
#include "session/session.h"
#include "shell/file_prompts.h"
#include "shell/main_menu.h"

namespace zukcfg::shell {
namespace {

using namespace record;
using session::Session;

enum class RunFailure {
    none,
    input_not_found,
    input_not_valid,
    input_bad_extension,
    output_bad_extension,
    input_name_too_long,
    output_name_too_long,
};

// A first run names a file that does not exist yet: the two ways to start one.
std::string missing_input_next_step(const RunMessages& messages) {
    return messages.zukcfg_command + " without names asks for a file and can create it; or " +
           messages.zukcnf_command + " new FILE\n";
}

void add_failure_message(RunMessages& messages, RunFailure failure, const std::string& input,
                         const std::string& output) {
    // Names from outside, shown so that they cannot command the terminal.
    const std::string in = visible_name(input);
    const std::string out = visible_name(output);
    std::string& message = messages.failure;
    switch (failure) {
        case RunFailure::none: break;
        case RunFailure::input_not_found:
            message += "Input File: " + in + " Not Found!\n";
            messages.next_step += missing_input_next_step(messages);
            break;
        case RunFailure::input_not_valid:
            message += "Input File: " + in + " Is Not a Valid Configuration File!\n";
            break;
        case RunFailure::input_bad_extension:
            message += "Input File: " + in + " has Invalid Extension - Must be CNF!\n";
            break;
        case RunFailure::output_bad_extension:
            message += "Output File: " + out + " has Invalid Extension - Must be CNF!\n";
            break;
        case RunFailure::input_name_too_long: message += "Input File Name Is Too Long!\n"; break;
        case RunFailure::output_name_too_long: message += "Output File Name Is Too Long!\n"; break;
    }
}

// ".cnf" may still be appended to a name; it must fit what the system takes.
bool fits(const std::string& name) { return name.size() + 4 <= max_name_length(); }

// A name of the command line: as the extension rule leaves it (shown by
// messages and the menu), and as typed with ".cnf" where the rule appends
// it, the name its file is found by (the rule's form is only the second
// choice there: of a.cnf and A.CNF, "a.cnf" is a.cnf).
struct GivenName {
    std::string shown;
    std::string typed;
};

bool take_name(const std::string& arg, GivenName& name) {
    name.shown = arg;
    const bool ok = apply_extension_rule(name.shown);
    name.typed = name.shown.size() > arg.size() ? name.shown : arg;
    return ok;
}

// The names of the argument road.
RunFailure names_from_arguments(std::span<const std::string> args, GivenName& input,
                                GivenName& output) {
    if (!fits(args[0])) return RunFailure::input_name_too_long;
    if (args.size() >= 2 && !fits(args[1])) return RunFailure::output_name_too_long;
    if (!take_name(args[0], input)) return RunFailure::input_bad_extension;
    if (args.size() == 1) {
        output = input;
    } else if (!take_name(args[1], output)) {
        return RunFailure::output_bad_extension;
    }
    return RunFailure::none;
}

RunFailure prepare_record(ConfigImage& image, bool load_existing, const std::string& input,
                          FileOps& ops, LoadedFile& loaded) {
    reset_config(image);
    if (load_existing) {
        switch (load_config_file(image, input, ops, loaded)) {
            case LoadResult::loaded: break;
            case LoadResult::not_found: return RunFailure::input_not_found;
            case LoadResult::not_valid: return RunFailure::input_not_valid;
        }
    }
    clamp_cga_color(image);
    return RunFailure::none;
}

// The display type decides the cursor: the monochrome adapter's underline
// sits lower in its taller character cell.
void start_display(screen::Screen& screen) {
    screen.display_type = screen::detect_display(screen.video);
    if (screen.display_type == screen::DISPLAY_MDA) {
        screen::set_cursor_shape(screen, 11, 12);
    } else {
        screen::set_cursor_shape(screen, 6, 7);
    }
}

void tidy_up(screen::Screen& screen, ConsoleHost& host) {
    screen::clear_screen(screen);
    screen::set_cursor(screen, 0, console::screen_rows - 1);
    host.close();
}

constexpr std::string_view changed_on_disk_notice =
    "File Changed on Disk! Press 3 Again to Overwrite";
constexpr std::string_view busy_notice =
    "File Is Being Saved by Another Program! Press 3 to Try Again";

// What the menu's bottom row says after a save that wrote nothing.
std::string notice_for(const SaveOutcome& outcome) {
    switch (outcome.result) {
        case SaveResult::saved: return "";
        case SaveResult::changed_on_disk: return std::string(changed_on_disk_notice);
        case SaveResult::busy: return std::string(busy_notice);
        case SaveResult::failed: break;
    }
    std::string notice = "Disk Error! " + reason_of(outcome);
    notice.resize(std::min(notice.size(), static_cast<std::size_t>(console::screen_columns)));
    return notice;
}

// What the run knows of the files: the output name as typed (with its
// ".cnf"), when a file was loaded, what it was, and when no file had the
// output name at the start, that it had none.
struct Files {
    std::string output;
    LoadedFile loaded;
    bool load_existing = true;
    std::optional<LoadedFile> missing;
};

// Where item 3 saves, looked up when it is chosen. The input name saves
// to the loaded file (while it is unchanged on disk), whatever twin of
// another case appeared beside it since. Another name saves to the file it
// finds, which is the loaded file when it is that one; finding none, to a
// new file under the name with the file's own name upper-cased, unless it
// is the loaded name but for case (the loaded file went away meanwhile).
// Any other file there that was not there at the start is a changed file.
std::string save_target(const Files& files, FileOps& ops, SaveOptions& options) {
    options.loaded = files.missing ? &*files.missing : nullptr;
    if (!files.load_existing) return name_to_save(files.output, ops);
    if (files.output == files.loaded.name) {
        options.loaded = &files.loaded;
        return files.output;
    }
    const std::optional<std::string> existing = find_existing(files.output, ops);
    const bool loaded_file = existing ? *existing == files.loaded.path
                                      : same_ignoring_case(files.output, files.loaded.name);
    if (loaded_file) options.loaded = &files.loaded;
    return existing ? *existing : name_to_save(files.output);
}

// The menu until the user leaves. A save that wrote nothing goes back to
// the menu with the edits kept and the reason on the bottom row; while it
// says that the file changed on disk, item 3 overwrites it.
void edit_until_done(Session& session, ConsoleHost& host, const Files& files, FileOps& ops) {
    SaveOptions options;
    SaveOutcome last;
    host.editing(&session);
    for (;;) {
        bool notice_shown = false;
        if (run_main_menu(session, notice_for(last), notice_shown) != MenuChoice::save) break;
        options.overwrite_changes = notice_shown && last.result == SaveResult::changed_on_disk;
        const std::string save_name = save_target(files, ops, options);
        last = save_config_file(session.config_image, save_name, ops, options);
        if (last) break;
    }
    host.editing(nullptr);
}

class OpenScreen {
public:
    explicit OpenScreen(console::Console& console) : screen_(console.text_mode(), console) {
        start_display(screen_);
    }
    screen::Screen& get() { return screen_; }

private:
    screen::Screen screen_;
};

int no_terminal(RunMessages& messages, const std::string& why) {
    messages.failure += "zukcfg: " + visible_name(why) + "\n";
    return exit_failure;
}

int run_with_prompts(ConsoleHost& host, FileOps& ops, RunMessages& messages) {
    std::string why;
    console::Console* console = host.open(why);
    if (console == nullptr) return no_terminal(messages, why);
    OpenScreen screen(*console);
    Session session(screen.get());
    const std::optional<bool> load_existing = prompt_for_file_names(session, ops);
    if (!load_existing) {
        tidy_up(screen.get(), host);
        return exit_success;
    }
    Files files{session.output_name, {}, *load_existing, {}};
    to_upper_ascii(session.output_name);
    const RunFailure failure =
        prepare_record(session.config_image, *load_existing, session.input_name, ops, files.loaded);
    files.missing = note_missing_file(files.output, ops);
    if (failure == RunFailure::none) edit_until_done(session, host, files, ops);
    tidy_up(screen.get(), host);
    add_failure_message(messages, failure, session.input_name, session.output_name);
    return failure == RunFailure::none ? exit_success : exit_failure;
}

int run_with_arguments(std::span<const std::string> args, ConsoleHost& host, FileOps& ops,
                       RunMessages& messages) {
    GivenName input;
    GivenName output;
    ConfigImage image;
    Files files;
    RunFailure failure = names_from_arguments(args, input, output);
    if (failure == RunFailure::none) {
        files.output = output.typed;
        to_upper_ascii(output.shown);
        failure = prepare_record(image, true, input.typed, ops, files.loaded);
        files.missing = note_missing_file(files.output, ops);
    }
    if (failure != RunFailure::none) {
        add_failure_message(messages, failure, input.shown, output.shown);
        return exit_failure;
    }
    std::string why;
    console::Console* console = host.open(why);
    if (console == nullptr) return no_terminal(messages, why);
    OpenScreen screen(*console);
    Session session(screen.get());
    session.config_image = image;
    session.input_name = input.shown;
    session.output_name = output.shown;
    edit_until_done(session, host, files, ops);
    tidy_up(screen.get(), host);
    return exit_success;
}

}  // namespace

int run(std::span<const std::string> args, ConsoleHost& host, record::FileOps& ops,
        RunMessages& messages) {
    if (args.empty()) return run_with_prompts(host, ops, messages);
    // Words after the second are ignored, as they always were.
    return run_with_arguments(args.first(std::min<std::size_t>(args.size(), 2)), host, ops,
                              messages);
}

}  // namespace zukcfg::shell
