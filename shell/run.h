// One run of the program, from the command line to the exit status.
#pragma once

#include <span>
#include <string>

#include "console/console.h"
#include "record/file_ops.h"
#include "session/session.h"

namespace zukcfg::shell {

// Where the screens are drawn. The console is taken only when a screen is
// first needed, so a run that fails before the menu never touches the
// terminal.
class ConsoleHost {
public:
    virtual ~ConsoleHost() = default;
    // The console, opened at the first call; nullptr, with the reason in
    // why, when there is none.
    virtual console::Console* open(std::string& why) = 0;
    // Gives the terminal back as it was found; nothing if never opened.
    virtual void close() = 0;
    // The run's record and file names from the first showing of the main
    // menu on, while the screens edit them; nullptr once the run leaves the
    // menu for good. A front end that keeps the edits somewhere of its own
    // (the browser's storage) looks at them whenever the program waits for
    // a key.
    virtual void editing(const session::Session* session) { (void)session; }
};

inline constexpr int exit_success = 0;
inline constexpr int exit_failure = 1;

// What a run leaves to be said when it ends.
struct RunMessages {
    // How the messages name the two programs to the person at the
    // terminal: a command that starts each there (the front end knows).
    std::string zukcfg_command = "zukcfg";
    std::string zukcnf_command = "zukcnf";
    // The one failure message, if any, for standard output.
    std::string failure;
    // For an input file that was not found, how to get one: a line for the
    // person at the terminal, beside the failure that scripts read.
    std::string next_step;
};

// args are the words after the program's name. The messages are added to
// messages, after the screen is given back.
int run(std::span<const std::string> args, ConsoleHost& host, record::FileOps& ops,
        RunMessages& messages);

}  // namespace zukcfg::shell
