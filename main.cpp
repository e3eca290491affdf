// zukcfg: edit the settings file of the ZUK word processor.
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "console/terminal.h"
#include "shell/file_ops.h"
#include "shell/run.h"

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

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit must fail the write (and so the save), not kill
    // the program with the edits in it.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    TerminalHost host;
    zukcfg::shell::FileOps ops;
    return zukcfg::shell::run(args, host, ops, std::cout);
}
