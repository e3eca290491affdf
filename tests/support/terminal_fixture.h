// The terminal front end on a pty, for tests: open it with a terminal type
// and options, let it render, and read what it sent as a screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "support/pty.h"
#include "support/vterm_screen.h"
#include "terminal/terminal.h"

namespace zukcfg::testing {

struct TerminalSetup {
    std::string term = "xterm-256color";
    bool utf8 = true;
    bool colors = true;
    int rows = 25;
    int columns = 80;
};

// Writes text at a position in one attribute.
void put_text(console::TextMode& video, int column, int row, std::string_view text,
              std::uint8_t attr = 0x07);

// The printable text of terminal output: escape sequences and control
// bytes taken out.
std::string text_without_sequences(std::string_view output);

class TerminalOnPty : public ::testing::Test {
protected:
    // Sets the locale for the character set asked for, as the program does
    // before it opens the terminal.
    std::unique_ptr<terminal::Terminal> open_terminal(const TerminalSetup& setup = {});
    // Lets the terminal render (it does so when it waits with no input
    // there) by typing a key for it once it waits; what it sent, also
    // played onto vt.
    std::string render(terminal::Terminal& terminal);
    void reopen_pty(int rows, int columns);

    std::unique_ptr<Pty> pty = std::make_unique<Pty>();
    std::unique_ptr<VtermScreen> vt = std::make_unique<VtermScreen>(25, 80);
};

}  // namespace zukcfg::testing
