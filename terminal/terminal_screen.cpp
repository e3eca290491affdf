#include "terminal/terminal_screen.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal/write_all.h"

namespace zukcfg::terminal {
namespace {

// Raw: Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q arrive as bytes; CR and LF stay
// as they were sent; nothing is echoed, and output goes out as written.
termios raw_modes(termios modes) {
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR);
    modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

}  // namespace

// Taking the terminal switches to the alternate screen and makes the
// line-drawing set ready (enacs) where the terminal shifts it in (SO) as
// its G1 set: tmux, screen, the Linux console. A stop may have let another
// program reset the terminal, so each take does both.
TerminalScreen::TerminalScreen(const TerminalCapabilities& terminal, int input_fd, int output_fd,
                               const termios& found)
    : input_fd_(input_fd),
      output_fd_(output_fd),
      found_(found),
      take_bytes_(terminal.alternate_screen_on + terminal.line_drawing_ready),
      exit_bytes_(terminal.alternate_screen_off),
      // The entry's size (or the classic one) until the terminal tells its own.
      rows_(terminal.entry_rows),
      columns_(terminal.entry_columns) {
    if (rows_ == 0 || columns_ == 0) {
        rows_ = 24;
        columns_ = 80;
    }
    update_size();
}

TerminalScreen::~TerminalScreen() { leave(); }

std::unique_ptr<TerminalScreen> TerminalScreen::open(int input_fd, int output_fd,
                                                     const TerminalCapabilities& terminal,
                                                     std::string& why) {
    termios found{};
    if (::tcgetattr(input_fd, &found) != 0) {
        why = "not a terminal";
        return nullptr;
    }
    std::unique_ptr<TerminalScreen> screen(
        new TerminalScreen(terminal, input_fd, output_fd, found));
    screen->take();
    return screen;
}

void TerminalScreen::take() {
    const termios raw = raw_modes(found_);
    ::tcsetattr(input_fd_, TCSADRAIN, &raw);
    write_out(take_bytes_);
}

// A terminal that stopped reading gets a short while for the bytes, not
// the program's life.
void TerminalScreen::leave() {
    write_all_within(output_fd_, exit_bytes_.data(), exit_bytes_.size(), way_out_wait_ms);
    ::tcsetattr(input_fd_, TCSADRAIN, &found_);
}

void TerminalScreen::come_back() { take(); }

bool TerminalScreen::update_size() {
    winsize size{};
    if (::ioctl(output_fd_, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        return false;
    }
    if (size.ws_row == rows_ && size.ws_col == columns_) return false;
    rows_ = size.ws_row;
    columns_ = size.ws_col;
    return true;
}

void TerminalScreen::write_out(const std::string& bytes) const {
    write_all(output_fd_, bytes.data(), bytes.size());
}

}  // namespace zukcfg::terminal
