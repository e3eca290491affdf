// One run of the program, from the command line to the exit status.
#pragma once

#include <span>
#include <string>

#include "console/console.h"
#include "record/file_ops.h"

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
};

inline constexpr int exit_success = 0;
inline constexpr int exit_failure = 1;

// args are the words after the program's name. The one failure message,
// if any, is added to message, after the screen is given back.
int run(std::span<const std::string> args, ConsoleHost& host, record::FileOps& ops,
        std::string& message);

}  // namespace zukcfg::shell
