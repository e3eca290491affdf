// Signals while the terminal is taken.
//
// This module holds the program's one piece of mutable global state, and
// only because a signal handler can reach nothing else: the saved terminal
// modes and the bytes that give the terminal back (for the emergency
// restore), and the write end of the wake pipe. Everything in it is set
// before the handlers are installed or with the signals blocked, and the
// handlers use only async-signal-safe calls (tcgetpgrp, getpgrp, tcsetattr,
// write, sigaction, raise).
//
// SIGTERM, SIGHUP, SIGQUIT and SIGINT give the terminal back at once (where
// the program's process group has it) and then end the program by their
// default action (unless the program was started with them ignored).
// SIGWINCH, SIGTSTP and SIGCONT are written to the wake pipe, which the
// event loop watches beside the terminal, and acted on there.
#pragma once

#include <signal.h>
#include <termios.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zukcfg::terminal {

class SignalRelay {
public:
    // Installs the handlers (before the terminal is taken). saved are the
    // modes to put back on input_fd; the restore bytes go to output_fd.
    static std::unique_ptr<SignalRelay> install(int input_fd, int output_fd, const termios& saved,
                                                std::string& why);
    // Puts the previous handlers back; the emergency restore is off.
    ~SignalRelay();
    SignalRelay(const SignalRelay&) = delete;
    SignalRelay& operator=(const SignalRelay&) = delete;

    // What the emergency restore writes after resetting the modes: the
    // terminal's exit strings (rmcup, cnorm, sgr0 and the like).
    void set_restore_bytes(std::string_view bytes);

    [[nodiscard]] int wake_fd() const { return wake_read_fd_; }
    // The signals that arrived since the last call, in order.
    std::vector<int> take_signals();

    // Stops the process as the default SIGTSTP does; returns once it is
    // continued (at once where job control does not stop it).
    static void stop_process();
    // Stops the whole process group, as the terminal's suspend character
    // does when the terminal makes the signals (raw mode does not): a
    // shell that started a script running the program sees its job stop.
    static void stop_job();
    // The emergency restore, then the default action of the signal: for a
    // terminal that has gone away, as if by SIGHUP.
    [[noreturn]] static void end_as_if_by(int signal_number);

private:
    SignalRelay(int wake_read_fd, int wake_write_fd)
        : wake_read_fd_(wake_read_fd), wake_write_fd_(wake_write_fd) {}
    int wake_read_fd_;
    int wake_write_fd_;
    std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace zukcfg::terminal
