// A built program on a pseudo-terminal that is its controlling terminal, as
// a terminal emulator starts a shell's job: the pty's slave side is its
// standard input, output and error and its /dev/tty.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/pty.h"

namespace zukcfg::testing {

class TerminalRun {
public:
    // Starts program with args in the working directory; environment adds
    // NAME=VALUE words to the test's own (or replaces them).
    TerminalRun(Pty& pty, const std::string& program, const std::vector<std::string>& args,
                const std::vector<std::string>& environment = {});
    // A program still running then is killed.
    ~TerminalRun();
    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }

    // The wait status once the program has ended; nullopt when it has not
    // within limit (it is then killed).
    std::optional<int> wait(std::chrono::milliseconds limit);

    // Waits until what the program wrote since it started holds text; what
    // it wrote so far is in written() either way.
    bool wait_for_output(const std::string& text, std::chrono::milliseconds limit);
    [[nodiscard]] const std::string& written() const { return written_; }

private:
    Pty& pty_;
    pid_t pid_ = -1;
    std::string written_;
};

}  // namespace zukcfg::testing
