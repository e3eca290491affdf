// The terminal taken for drawing a full screen: its terminfo entry set up
// as ncurses' current terminal, raw modes, the alternate screen; given back
// for a stop and taken again, and its size.
#pragma once

#include <termios.h>

#include <memory>
#include <string>

#include "console/cell_look.h"

namespace zukcfg::console {

class TerminalScreen {
public:
    // Keys are read from input_fd, whose modes are set; the screen is drawn
    // on output_fd. Both stay the caller's.
    static std::unique_ptr<TerminalScreen> open(int input_fd, int output_fd,
                                                const std::string& term, std::string& why);
    // Gives the terminal back as it was found.
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // The colours the renderer may use: none where the terminal has none
    // or colours are not wanted.
    [[nodiscard]] ColourDepth colours(bool colours_wanted) const;

    // The terminal as it was found, for a stop; come_back takes it again
    // (what it shows is then unknown: the caller draws it anew).
    void leave();
    void come_back();

    // The size the terminal reports now; true when it changed.
    bool update_size();
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int columns() const { return columns_; }

    // What gives the terminal back: normal attributes, normal cursor, the
    // normal screen.
    [[nodiscard]] std::string exit_bytes() const;

private:
    struct Entry;
    TerminalScreen(std::unique_ptr<Entry> entry, int input_fd, int output_fd,
                   const termios& found);
    void take();
    void write_out(const std::string& bytes) const;

    std::unique_ptr<Entry> entry_;
    int input_fd_;
    int output_fd_;
    termios found_;
    int rows_ = 0;
    int columns_ = 0;
};

}  // namespace zukcfg::console
