#include "terminal/signal_relay.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "terminal/write_all.h"

namespace zukcfg::terminal {
namespace {

constexpr std::array<int, 4> ending_signals = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};
constexpr std::array<int, 3> relayed_signals = {SIGWINCH, SIGTSTP, SIGCONT};

// The global state the handlers read (see the header).
struct EmergencyRestore {
    volatile std::sig_atomic_t armed = 0;
    int input_fd = -1;   // whose modes are restored
    int output_fd = -1;  // where the restore bytes go
    int wake_fd = -1;
    termios saved{};
    std::array<char, 512> bytes{};
    std::size_t length = 0;
};
EmergencyRestore emergency;

void restore_terminal_now() {
    if (emergency.armed == 0) return;
    emergency.armed = 0;
    // Only while the terminal is ours. From a background process group (a
    // stopped job continued by kill's SIGCONT, or one sent on with bg) the
    // shell has it: touching it would stop the program for terminal output
    // (SIGTTOU) instead of ending it, and could only disturb the shell.
    // tcgetpgrp fails where the terminal is not our controlling one, and
    // then there is no job control to fear.
    const pid_t owner = ::tcgetpgrp(emergency.input_fd);
    if (owner != -1 && owner != ::getpgrp()) return;
    // Neither step may wait for a terminal that stopped reading (a frozen
    // session): the modes are put back at once (output is processed as it
    // is written, so what went before is unaffected), and the bytes get a
    // short while.
    ::tcflush(emergency.input_fd, TCIFLUSH);
    ::tcsetattr(emergency.input_fd, TCSANOW, &emergency.saved);
    write_all_within(emergency.output_fd, emergency.bytes.data(), emergency.length,
                     way_out_wait_ms);
}

[[noreturn]] void die_by_default(int signal_number) {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    ::sigaction(signal_number, &default_action, nullptr);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    ::sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    ::raise(signal_number);
    ::_exit(128 + signal_number);  // only if the default action did not end us
}

void on_ending_signal(int signal_number) {
    restore_terminal_now();
    die_by_default(signal_number);
}

void on_relayed_signal(int signal_number) {
    const int saved_errno = errno;
    const auto byte = static_cast<unsigned char>(signal_number);
    // A full pipe already holds enough wake-ups.
    [[maybe_unused]] const ssize_t put = ::write(emergency.wake_fd, &byte, 1);
    errno = saved_errno;
}

// Blocks every signal the relay handles while the state changes.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        ::sigprocmask(SIG_BLOCK, &all, &previous_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace

std::unique_ptr<SignalRelay> SignalRelay::install(int input_fd, int output_fd, const termios& saved,
                                                  std::string& why) {
    std::array<int, 2> pipe_fds{};
    if (::pipe2(pipe_fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        why = std::string("cannot make a pipe: ") + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<SignalRelay> relay(new SignalRelay(pipe_fds[0], pipe_fds[1]));
    const SignalsHeld held;
    emergency.input_fd = input_fd;
    emergency.output_fd = output_fd;
    emergency.wake_fd = pipe_fds[1];
    emergency.saved = saved;
    emergency.length = 0;
    emergency.armed = 1;
    const auto install_one = [&relay](int signal_number, void (*handler)(int)) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        // Set and read back in one call (every signal is held meanwhile).
        struct sigaction previous {};
        ::sigaction(signal_number, &action, &previous);
        // An ending signal the program was started with ignored (nohup, or
        // an asynchronous command of a shell) stays ignored.
        if (handler == on_ending_signal && previous.sa_handler == SIG_IGN) {
            ::sigaction(signal_number, &previous, nullptr);
            return;
        }
        relay->previous_.emplace_back(signal_number, previous);
    };
    for (const int signal_number : ending_signals) install_one(signal_number, on_ending_signal);
    for (const int signal_number : relayed_signals) install_one(signal_number, on_relayed_signal);
    return relay;
}

SignalRelay::~SignalRelay() {
    {
        const SignalsHeld held;
        emergency.armed = 0;
        emergency.wake_fd = -1;
        for (const auto& [signal_number, previous] : previous_) {
            ::sigaction(signal_number, &previous, nullptr);
        }
    }
    ::close(wake_read_fd_);
    ::close(wake_write_fd_);
}

void SignalRelay::set_restore_bytes(std::string_view bytes) {
    const SignalsHeld held;
    emergency.length = std::min(bytes.size(), emergency.bytes.size());
    std::memcpy(emergency.bytes.data(), bytes.data(), emergency.length);
}

std::vector<int> SignalRelay::take_signals() {
    std::vector<int> signals;
    std::array<unsigned char, 64> bytes{};
    for (;;) {
        const ssize_t got = ::read(wake_read_fd_, bytes.data(), bytes.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        signals.insert(signals.end(), bytes.begin(), bytes.begin() + got);
    }
    return signals;
}

namespace {

// SIGTSTP by its default action, sent by send; our handler is back after.
template <typename Send>
void stop_by_default(Send send) {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    struct sigaction ours {};
    ::sigaction(SIGTSTP, &default_action, &ours);
    send();
    ::sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace

void SignalRelay::stop_process() {
    stop_by_default([] { ::raise(SIGTSTP); });
}

void SignalRelay::stop_job() {
    stop_by_default([] { ::kill(0, SIGTSTP); });
}

void SignalRelay::end_as_if_by(int signal_number) {
    restore_terminal_now();
    die_by_default(signal_number);
}

}  // namespace zukcfg::terminal
