// zukcfg: edit the settings file of the ZUK word processor.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal.h"
#include "record/file_ops.h"
#include "shell/run.h"
#include "version.h"

namespace {

class TerminalHost final : public zukcfg::shell::ConsoleHost {
public:
    zukcfg::console::Console* open(std::string& why) override {
        if (!terminal_) terminal_ = zukcfg::console::Terminal::open(why);
        return terminal_.get();
    }
    void close() override { terminal_.reset(); }

private:
    std::unique_ptr<zukcfg::console::Terminal> terminal_;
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--help") {
        print(usage);
        return 0;
    }
    if (!args.empty() && args[0] == "--version") {
        print("zukcfg ");
        print(zukcfg::version);
        print("\n");
        return 0;
    }
    // A file-size limit must fail the write (and so the save), not kill
    // the program with the edits in it.
    std::signal(SIGXFSZ, SIG_IGN);
    TerminalHost host;
    zukcfg::record::FileOps ops;
    std::string message;
    const int status = zukcfg::shell::run(args, host, ops, message);
    print(message);
    return status;
}
