#include "console/terminal_screen.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/curses_api.h"
#include "console/terminfo.h"
#include "console/write_all.h"
// After curses_api.h, which sets up the names term.h builds on.
#include <term.h>

namespace zukcfg::console {

// The terminfo entry, current while the screen is open.
struct TerminalScreen::Entry {
    TERMINAL* terminal = nullptr;
    ~Entry() {
        if (terminal != nullptr) del_curterm(terminal);
    }
};

namespace {

// A screen needs cursor addressing, and no printing terminal or generic
// type (dumb) has it.
bool can_draw_a_screen() {
    return !terminfo_string("cup").empty() && tigetflag("hc") <= 0 &&
           tigetflag("gn") <= 0;
}

// Raw: Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q arrive as bytes; CR and LF stay
// as they were sent; nothing is echoed, and output goes out as written.
termios raw_modes(termios modes) {
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
    modes.c_iflag &=
        ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR);
    modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

}  // namespace

TerminalScreen::TerminalScreen(std::unique_ptr<Entry> entry, int input_fd, int output_fd,
                               const termios& found)
    : entry_(std::move(entry)), input_fd_(input_fd), output_fd_(output_fd), found_(found) {
    // The entry's size (or the classic one) until the terminal tells its own.
    rows_ = std::max(tigetnum("lines"), 0);
    columns_ = std::max(tigetnum("cols"), 0);
    if (rows_ == 0 || columns_ == 0) {
        rows_ = 24;
        columns_ = 80;
    }
    update_size();
}

TerminalScreen::~TerminalScreen() { leave(); }

std::unique_ptr<TerminalScreen> TerminalScreen::open(int input_fd, int output_fd,
                                                     const std::string& term,
                                                     std::string& why) {
    termios found{};
    if (::tcgetattr(input_fd, &found) != 0) {
        why = "not a terminal";
        return nullptr;
    }
    auto entry = std::make_unique<Entry>();
    int status = 0;
    if (setupterm(term.c_str(), output_fd, &status) != OK) {
        why = "unknown terminal type \"" + term + "\"";
        return nullptr;
    }
    entry->terminal = cur_term;
    if (!can_draw_a_screen()) {
        why = "the terminal type \"" + term + "\" cannot draw a full screen";
        return nullptr;
    }
    std::unique_ptr<TerminalScreen> screen(
        new TerminalScreen(std::move(entry), input_fd, output_fd, found));
    screen->take();
    return screen;
}

ColourDepth TerminalScreen::colours(bool colours_wanted) const {
    const int count = tigetnum("colors");
    const int pairs = tigetnum("pairs");
    if (!colours_wanted || terminfo_string("setaf").empty() ||
        terminfo_string("setab").empty()) {
        return ColourDepth::none;
    }
    if (count >= 16 && pairs >= 256) return ColourDepth::sixteen;
    if (count >= 8 && pairs >= 64) return ColourDepth::eight;
    return ColourDepth::none;
}

// The alternate screen, and the line-drawing set made ready (enacs) where
// the terminal shifts it in (SO) as its G1 set: tmux, screen, the Linux
// console. A stop may have let another program reset the terminal, so
// each take does both.
void TerminalScreen::take() {
    const termios raw = raw_modes(found_);
    ::tcsetattr(input_fd_, TCSADRAIN, &raw);
    write_out(terminfo_string("smcup") + terminfo_string("enacs"));
}

void TerminalScreen::leave() {
    write_out(exit_bytes());
    ::tcsetattr(input_fd_, TCSADRAIN, &found_);
}

void TerminalScreen::come_back() { take(); }

bool TerminalScreen::update_size() {
    winsize size{};
    if (::ioctl(output_fd_, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 ||
        size.ws_col == 0) {
        return false;
    }
    if (size.ws_row == rows_ && size.ws_col == columns_) return false;
    rows_ = size.ws_row;
    columns_ = size.ws_col;
    return true;
}

std::string TerminalScreen::exit_bytes() const {
    return terminfo_string("sgr0") + terminfo_string("cnorm") + terminfo_string("rmcup");
}

void TerminalScreen::write_out(const std::string& bytes) const {
    write_all(output_fd_, bytes.data(), bytes.size());
}

}  // namespace zukcfg::console
