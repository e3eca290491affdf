// The child of the front end's process tests: the terminal on its standard
// input and output until 'q' is typed. A program of its own, started with
// fork and exec, because the test process has a thread reading the pty and
// a forked copy of a threaded process may not allocate.
#include <clocale>
#include <string>
#include <string_view>

#include "support/terminal_fixture.h"
#include "terminal/terminal.h"

int main() {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    zukcfg::terminal::TerminalOptions options;
    options.input_fd = 0;
    options.output_fd = 1;
    options.term = "xterm-256color";
    options.utf8 = true;
    std::string why;
    auto terminal = zukcfg::terminal::Terminal::open(options, why);
    if (!terminal) return 2;
    zukcfg::testing::put_text(terminal->text_mode(), 0, 0, "the child's screen");
    while (terminal->wait().ascii != 'q') {}
    return 0;
}
