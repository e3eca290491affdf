// zukcfg: edit the settings file of the ZUK word processor.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "record/file_ops.h"
#include "shell/run.h"
#include "terminal/terminal.h"
#include "version.h"

namespace {

class TerminalHost final : public zukcfg::shell::ConsoleHost {
public:
    zukcfg::console::Console* open(std::string& why) override {
        if (!terminal_) terminal_ = zukcfg::terminal::Terminal::open(why);
        return terminal_.get();
    }
    void close() override { terminal_.reset(); }

private:
    std::unique_ptr<zukcfg::terminal::Terminal> terminal_;
};

constexpr std::string_view usage =
    "Usage: zukcfg [INPUT[.cnf] [OUTPUT[.cnf]]]\n"
    "Edit a ZUK settings file on a full-screen terminal of 80x25 (80x24 will do).\n"
    "\n"
    "  INPUT    the settings file to load (.cnf is added when there is no\n"
    "           extension; the name is found whatever its case)\n"
    "  OUTPUT   where to save it; the input file when left out\n"
    "\n"
    "With no names, zukcfg asks for them and can start a new file.\n"
    "Main menu: 1 General Configuration, 2 Font Assignment Table,\n"
    "3 save and leave, 4 leave without saving.\n"
    "\n"
    "Exit status: 0 when left through the menu or with Esc at the first\n"
    "prompt, 1 when the start fails.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "Every other word is a file name (a file named --help: use ./--help).\n"
    "\n"
    "The screens, their keys and the terminal: man zukcfg.\n";

// Standard output through stdio: the C++ streams would take a third of the
// program's memory for their set-up alone.
void print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// What --help and --version print must have gone out: on a full disk or a
// closed descriptor they fail, with the system's reason.
int flushed(int status) {
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
    const int error = errno;
    std::fprintf(stderr, "zukcfg: write error: %s\n",
                 error != 0 ? std::strerror(error) : "the output stream failed");
    return 1;
}

bool runnable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// Whether the search path finds a program of that name.
bool on_path(std::string_view name) {
    const char* path = std::getenv("PATH");
    for (std::string_view rest = path != nullptr ? path : ""; !rest.empty();) {
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        const std::string_view dir = rest.substr(0, colon);
        if (runnable((dir.empty() ? "." : std::string(dir)) + "/" + std::string(name))) return true;
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return false;
}

// A command that starts the program of that name for the person at this
// terminal: the name where the search path finds it, else the path of the
// one beside this program (the build's bin/, say), from the current
// directory where it is inside it, quoted for the shell.
std::string command_for(std::string_view name) {
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    if (on_path(name) || length <= 0 || static_cast<std::size_t>(length) == self.size()) {
        return std::string(name);
    }
    self.resize(static_cast<std::size_t>(length));
    std::string path = self.substr(0, self.rfind('/') + 1) + std::string(name);
    if (!runnable(path)) return std::string(name);
    std::string here(4096, '\0');
    if (::getcwd(here.data(), here.size()) != nullptr) {
        here.resize(std::strlen(here.c_str()));
        if (path.starts_with(here + "/") && here != "/") {
            path.erase(0, here.size() + 1);
            if (path.find('/') == std::string::npos) path.insert(0, "./");
        }
    }
    // A name the shell would split or expand is quoted; control bytes are
    // never sent to the terminal.
    bool plain = true;
    for (const char ch : path) {
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) return std::string(name);
        plain = plain && (std::isalnum(static_cast<unsigned char>(ch)) != 0 ||
                          std::string_view("/._+-,:@%=").find(ch) != std::string_view::npos);
    }
    if (plain) return path;
    std::string quoted = "'";
    for (const char ch : path) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--help") {
        print(usage);
        return flushed(0);
    }
    if (!args.empty() && args[0] == "--version") {
        print("zukcfg ");
        print(zukcfg::version);
        print("\n");
        return flushed(0);
    }
    // A file-size limit must fail the write (and so the save), not kill
    // the program with the edits in it.
    std::signal(SIGXFSZ, SIG_IGN);
    TerminalHost host;
    zukcfg::record::FileOps ops;
    zukcfg::shell::RunMessages messages;
    messages.zukcfg_command = command_for("zukcfg");
    messages.zukcnf_command = command_for("zukcnf");
    const int status = zukcfg::shell::run(args, host, ops, messages);
    print(messages.failure);
    // The way on is for a person: a script reads the failure alone.
    if (!messages.next_step.empty() && ::isatty(STDERR_FILENO) == 1) {
        std::fflush(stdout);
        std::fwrite(messages.next_step.data(), 1, messages.next_step.size(), stderr);
    }
    return status;
}
