/*
 * Runs one ncurses screen on private duplicates of the caller's descriptors. open gathers the
 * streams and the SCREEN in a Handles and passes it to the object only after newterm has
 * succeeded, so an early return undoes whatever exists by then. The size is kept in ncurses' own
 * LINES and COLS, which update_size compares with what the terminal driver reports.
 */
#include "console/curses_screen.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "console/curses_api.h"
#include "console/terminfo.h"

namespace zukcfg::console {

struct CursesScreen::Handles {
    SCREEN* screen = nullptr;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
    int output_fd = -1;

    // endwin still writes to the output stream, so the streams close last. The null checks let
    // this run on a Handles that open left half filled.
    ~Handles() {
        if (screen != nullptr) {
            endwin();
            delscreen(screen);
        }
        if (input != nullptr) std::fclose(input);
        if (output != nullptr) std::fclose(output);
    }
};

namespace {

// fclose on the stream closes the duplicate, never the caller's descriptor. If fdopen fails, no
// stream owns the duplicate, so it is closed here.
std::FILE* stream_on_copy_of(int fd, const char* mode) {
    const int copy = ::dup(fd);
    if (copy < 0) return nullptr;
    std::FILE* stream = ::fdopen(copy, mode);
    if (stream == nullptr) ::close(copy);
    return stream;
}

}  // namespace

CursesScreen::CursesScreen(std::unique_ptr<Handles> handles)
    : handles_(std::move(handles)) {}

CursesScreen::~CursesScreen() = default;

std::unique_ptr<CursesScreen> CursesScreen::open(int input_fd, int output_fd,
                                                 const std::string& term,
                                                 std::string& why) {
    auto handles = std::make_unique<Handles>();
    handles->input = stream_on_copy_of(input_fd, "r");
    handles->output = stream_on_copy_of(output_fd, "w");
    if (handles->input == nullptr || handles->output == nullptr) {
        why = "cannot use the terminal";
        return nullptr;
    }
    // Borrowed from the output stream: valid while that is open, and not to be closed separately.
    handles->output_fd = ::fileno(handles->output);
    // The size comes from the terminal itself, now and at every resize,
    // not from LINES and COLUMNS left in the environment.
    use_env(FALSE);
    handles->screen = newterm(term.c_str(), handles->output, handles->input);
    if (handles->screen == nullptr) {
        // newterm fails the same way in both cases; the lookup only chooses the message.
        why = terminfo_has_entry(term)
                  ? "the terminal type \"" + term + "\" cannot draw a full screen"
                  : "unknown terminal type \"" + term + "\"";
        return nullptr;
    }
    set_term(handles->screen);
    // Raw: Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q arrive as bytes; CR and LF
    // stay as they were sent.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    // ncurses would cut an update short whenever a key is waiting.
    typeahead(-1);
    return std::unique_ptr<CursesScreen>(new CursesScreen(std::move(handles)));
}

ColourDepth CursesScreen::start_colours(bool colours_wanted) {
    if (!colours_wanted || !has_colors() || start_color() != OK) {
        return ColourDepth::none;
    }
    // A pair for every foreground on every background takes 16 x 16 = 256, or 8 x 8 = 64; with 256
    // colours but only 64 pairs the answer is eight.
    if (COLORS >= 16 && COLOR_PAIRS >= 256) return ColourDepth::sixteen;
    if (COLORS >= 8 && COLOR_PAIRS >= 64) return ColourDepth::eight;
    return ColourDepth::none;
}

void CursesScreen::leave() { endwin(); }

void CursesScreen::come_back() {
    reset_prog_mode();
    clearok(curscr, TRUE);
}

bool CursesScreen::update_size() {
    winsize size{};
    if (::ioctl(handles_->output_fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 ||
        size.ws_col == 0) {
        return false;
    }
    // resizeterm updates LINES and COLS, so a second call at the same size returns false.
    if (size.ws_row == LINES && size.ws_col == COLS) return false;
    resizeterm(size.ws_row, size.ws_col);
    return true;
}

int CursesScreen::rows() const { return LINES; }
int CursesScreen::columns() const { return COLS; }

std::string CursesScreen::exit_bytes() const {
    return terminfo_string("sgr0") + terminfo_string("cnorm") + terminfo_string("rmcup");
}

}  // namespace zukcfg::console
