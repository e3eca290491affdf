// The terminal taken for drawing a full screen: raw modes, the alternate
// screen where it has one; given back for a stop and taken again, and its
// size.
#pragma once

#include <termios.h>

#include <memory>
#include <string>

#include "terminal/terminal_capabilities.h"

namespace zukcfg::terminal {

class TerminalScreen {
public:
    // Keys are read from input_fd, whose modes are set; the screen is drawn
    // on output_fd. Both stay the caller's.
    static std::unique_ptr<TerminalScreen> open(int input_fd, int output_fd,
                                                const TerminalCapabilities& terminal,
                                                std::string& why);
    // Gives the terminal back as it was found.
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // The terminal as it was found, for a stop; come_back takes it again
    // (what it shows is then unknown: the caller draws it anew).
    void leave();
    void come_back();

    // The size the terminal reports now; true when it changed.
    bool update_size();
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int columns() const { return columns_; }

    // What gives the screen back: the normal screen (rmcup).
    [[nodiscard]] const std::string& exit_bytes() const { return exit_bytes_; }

private:
    TerminalScreen(const TerminalCapabilities& terminal, int input_fd, int output_fd,
                   const termios& found);
    void take();
    void write_out(const std::string& bytes) const;

    int input_fd_;
    int output_fd_;
    termios found_;
    std::string take_bytes_;
    std::string exit_bytes_;
    int rows_ = 0;
    int columns_ = 0;
};

}  // namespace zukcfg::terminal
