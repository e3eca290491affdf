/*
 * Starts a program as a child on the pty's slave side and follows it to its end. The constructor
 * forks, wait collects the exit status or kills the child at the limit, and wait_for_output
 * gathers what was written. pid_ ties them together: it is above 0 only while there is a child to
 * reap, and the destructor kills one that is left.
 */
#include "support/terminal_run.h"

#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

extern char** environ;

namespace zukcfg::testing {
namespace {

// The test's environment with the words given added or put in place.
std::vector<std::string> environment_with(const std::vector<std::string>& words) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view existing(*entry);
        const std::string_view name = existing.substr(0, existing.find('='));
        bool replaced = false;
        for (const std::string& word : words) {
            // Names are compared up to the '=', so TERM=linux displaces TERM=xterm but not
            // TERMINFO.
            replaced = replaced || std::string_view(word).substr(0, word.find('=')) == name;
        }
        if (!replaced) result.emplace_back(existing);
    }
    result.insert(result.end(), words.begin(), words.end());
    return result;
}

// The pointers lead into the words themselves, which must outlive them unchanged. execve needs the
// null at the end.
std::vector<char*> pointers_to(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

TerminalRun::TerminalRun(Pty& pty, const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment)
    : pty_(pty) {
    // Everything the child needs is made before the fork: the test has a
    // thread reading the pty, so the child may call only
    // async-signal-safe functions.
    std::vector<std::string> argv_words{program};
    argv_words.insert(argv_words.end(), args.begin(), args.end());
    std::vector<std::string> env_words = environment_with(environment);
    const std::vector<char*> argv = pointers_to(argv_words);
    const std::vector<char*> envp = pointers_to(env_words);
    const int slave = pty.slave();
    const int master = pty.master();
    // The child starts a session of its own, without which it could not take the slave as its
    // controlling terminal. It closes its copy of the master, or hang_up would not hang up the
    // line. If execve fails, the child exits with 127.
    pid_ = ::fork();
    // Also taken when fork failed: pid_ is then -1, and wait returns nothing at once.
    if (pid_ != 0) return;
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    ::dup2(slave, STDIN_FILENO);
    ::dup2(slave, STDOUT_FILENO);
    ::dup2(slave, STDERR_FILENO);
    ::close(master);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

TerminalRun::~TerminalRun() {
    // kill with -1 would signal every process it may reach.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

std::optional<int> TerminalRun::wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // The raw status of waitpid, to be read with WIFEXITED and its kin.
            return status;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    return std::nullopt;
}

bool TerminalRun::wait_for_output(const std::string& text, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Added to what came before, so text split over two reads is found, and text from an
        // earlier call still counts. output waits for its marker, so a call can outlast the limit.
        written_ += pty_.output();
        if (written_.find(text) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace zukcfg::testing
