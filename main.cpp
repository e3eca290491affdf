// zukcfg: edit the settings file of the ZUK word processor.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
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
    "Edit a ZUK settings file on a full-screen 80x25 terminal.\n"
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
    const int status = zukcfg::shell::run(args, host, ops, messages);
    print(messages.failure);
    // The way on is for a person: a script reads the failure alone.
    if (!messages.next_step.empty() && ::isatty(STDERR_FILENO) == 1) {
        std::fflush(stdout);
        std::fwrite(messages.next_step.data(), 1, messages.next_step.size(), stderr);
    }
    return status;
}
