#include "terminal/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "terminal/terminfo.h"
#include "terminal/write_all.h"

namespace zukcfg::terminal {
namespace {

// The key that leaves at the notice: no screen can be seen to leave by.
constexpr std::uint8_t leave_key = 0x03;  // Ctrl-C

std::string size_notice(int rows_needed, int columns, int rows) {
    return "zukcfg needs a terminal of at least " + std::to_string(console::screen_columns) + "x" +
           std::to_string(rows_needed) + "; this one is " + std::to_string(columns) + "x" +
           std::to_string(rows) + ".\nCtrl-C leaves without saving.";
}

// A screen that names a spare row does without it on a terminal one row
// short.
int rows_needed(const console::TextMode& text_mode) {
    return text_mode.spare_row() ? console::screen_rows - 1 : console::screen_rows;
}

// The monochrome adapter, so that start-up picks its cursor shape and
// attribute rule.
console::AdapterAnswers answers_for(console::ColorDepth depth) {
    console::AdapterAnswers answers;
    if (depth == console::ColorDepth::none) answers.combination_bl = 0x01;
    return answers;
}

// Until the deadline, rounded up to a whole millisecond; -1 for none.
int poll_timeout(std::optional<InputClock::time_point> deadline) {
    if (!deadline) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - InputClock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

}  // namespace

// What open() has set up; on a failure half-way, the members go in reverse
// order: the screen, then the handlers, then the descriptors.
struct TerminalSession::Parts {
    TerminfoEntry entry;
    OwnedFd input;
    OwnedFd output;
    termios saved{};
    std::unique_ptr<SignalRelay> relay;
    std::unique_ptr<TerminalScreen> screen;
    const console::TextMode* text_mode = nullptr;
    console::ColorDepth depth = console::ColorDepth::none;
    bool utf8 = false;
    std::chrono::milliseconds esc_delay{};
};

std::unique_ptr<TerminalSession> TerminalSession::open(const TerminalOptions& options,
                                                       console::TextMode& text_mode,
                                                       std::string& why) {
    Parts parts;
    std::optional<TerminfoEntry> entry = read_terminfo(options.term);
    if (!entry) {
        why = "unknown terminal type \"" + options.term + "\"";
        return nullptr;
    }
    if (!can_draw_a_screen(entry->capabilities)) {
        why = "the terminal type \"" + options.term + "\" cannot draw a full screen";
        return nullptr;
    }
    parts.entry = std::move(*entry);
    parts.input = OwnedFd(::fcntl(options.input_fd, F_DUPFD_CLOEXEC, 0));
    parts.output = OwnedFd(::fcntl(options.output_fd, F_DUPFD_CLOEXEC, 0));
    if (!parts.input.valid() || !parts.output.valid() ||
        ::tcgetattr(parts.input.get(), &parts.saved) != 0) {
        why = "not a terminal";
        return nullptr;
    }
    // Handlers first: the emergency restore is there before the terminal
    // is taken.
    parts.relay = SignalRelay::install(parts.input.get(), parts.output.get(), parts.saved, why);
    if (!parts.relay) return nullptr;
    parts.screen =
        TerminalScreen::open(parts.input.get(), parts.output.get(), parts.entry.capabilities, why);
    if (!parts.screen) return nullptr;
    parts.depth = color_depth(parts.entry.capabilities, options.colors_wanted);
    parts.utf8 = options.utf8;
    parts.esc_delay = options.esc_delay;
    text_mode.set_answers(answers_for(parts.depth));
    parts.text_mode = &text_mode;
    return std::unique_ptr<TerminalSession>(new TerminalSession(std::move(parts)));
}

TerminalSession::TerminalSession(Parts parts)
    : text_mode_(*parts.text_mode),
      input_(std::move(parts.input)),
      output_(std::move(parts.output)),
      saved_modes_(parts.saved),
      relay_(std::move(parts.relay)),
      screen_(std::move(parts.screen)),
      renderer_(parts.entry.capabilities, parts.depth, parts.utf8),
      decoder_(decoder_setup_of(std::move(parts.entry), parts.utf8, parts.esc_delay)) {
    check_size();
}

TerminalSession::~TerminalSession() {
    renderer_.give_back();
    write_on_the_way_out(renderer_.take_output());
    screen_.reset();
    ::tcsetattr(input_.get(), TCSADRAIN, &saved_modes_);
    relay_.reset();
}

std::optional<console::Keystroke> TerminalSession::poll() {
    pump(false);
    if (keys_.empty()) return std::nullopt;
    const console::Keystroke key = keys_.front();
    keys_.pop_front();
    return key;
}

console::Keystroke TerminalSession::wait() {
    needs_showing_ = true;
    for (;;) {
        // Type-ahead, as curses checks for it: while more input has
        // already arrived, its keys are handed out undrawn, and the screen
        // is brought up to date once when the input runs dry. A burst of
        // keys (a paste, keys held down over a slow link) costs one frame,
        // not one each; a key typed alone is drawn at once.
        while (keys_.empty() && pump(false)) {}
        if (!keys_.empty()) {
            const console::Keystroke key = keys_.front();
            keys_.pop_front();
            return key;
        }
        if (needs_showing_) show();
        pump(true);
    }
}

bool TerminalSession::too_small() const {
    return screen_->rows() < rows_needed(text_mode_) ||
           screen_->columns() < console::screen_columns;
}

void TerminalSession::show() {
    needs_showing_ = false;
    if (too_small()) {
        renderer_.show_notice(
            size_notice(rows_needed(text_mode_), screen_->columns(), screen_->rows()));
    } else {
        renderer_.render(text_mode_);
    }
    write_out(renderer_.take_output());
}

void TerminalSession::write_out(const std::string& bytes) const {
    write_all(output_.get(), bytes.data(), bytes.size());
}

void TerminalSession::write_on_the_way_out(const std::string& bytes) const {
    write_all_within(output_.get(), bytes.data(), bytes.size(), way_out_wait_ms);
}

bool TerminalSession::pump(bool block) {
    std::array<pollfd, 2> watched = {{{input_.get(), POLLIN, 0}, {relay_->wake_fd(), POLLIN, 0}}};
    const int timeout = block ? poll_timeout(decoder_.deadline()) : 0;
    const int ready = ::poll(watched.data(), watched.size(), timeout);
    if (ready > 0) {
        if ((watched[1].revents & POLLIN) != 0) {
            for (const int signal_number : relay_->take_signals()) {
                act_on_signal(signal_number);
            }
        }
        if ((watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) read_terminal();
    }
    take_decoded_input();
    return ready > 0;
}

void TerminalSession::read_terminal() {
    std::array<std::uint8_t, 256> bytes{};
    const ssize_t got = ::read(input_.get(), bytes.data(), bytes.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (got <= 0) {
        // The terminal is gone (hung up, or its emulator closed).
        SignalRelay::end_as_if_by(SIGHUP);
    }
    decoder_.feed(std::span(bytes.data(), static_cast<std::size_t>(got)), InputClock::now());
}

void TerminalSession::take_decoded_input() {
    while (const auto input = decoder_.next(InputClock::now())) {
        switch (input->kind) {
            case Input::Kind::key:
                // Keys typed at the size notice would act on a screen no
                // one can see; but one leaves, as the notice says, as a
                // Ctrl-C leaves a terminal program.
                if (!too_small()) {
                    keys_.push_back(input->key);
                } else if (input->key.ascii == leave_key) {
                    SignalRelay::end_as_if_by(SIGINT);
                }
                break;
            case Input::Kind::repaint:
                renderer_.repaint();
                needs_showing_ = true;
                break;
            case Input::Kind::suspend: suspend(true); break;
        }
    }
}

void TerminalSession::act_on_signal(int signal_number) {
    switch (signal_number) {
        case SIGWINCH: check_size(); break;
        case SIGTSTP: suspend(false); break;
        case SIGCONT:
            // Stopped by something we did not see (SIGSTOP): the shell may
            // have changed the modes and drawn on the terminal meanwhile.
            screen_->come_back();
            renderer_.forget_cursor();
            renderer_.repaint();
            check_size();
            needs_showing_ = true;
            break;
        default: break;
    }
}

void TerminalSession::check_size() {
    const bool changed = screen_->update_size();
    renderer_.set_terminal_size(screen_->columns(), screen_->rows());
    // The restore clears down to the bottom row of the size now.
    relay_->set_restore_bytes(renderer_.give_back_bytes() + screen_->exit_bytes());
    if (changed) {
        renderer_.invalidate();
        needs_showing_ = true;
    }
}

void TerminalSession::suspend(bool whole_job) {
    renderer_.give_back();
    write_on_the_way_out(renderer_.take_output());
    screen_->leave();
    if (whole_job) {
        SignalRelay::stop_job();
    } else {
        SignalRelay::stop_process();
    }
    screen_->come_back();
    renderer_.repaint();
    check_size();
    needs_showing_ = true;
}

}  // namespace zukcfg::terminal
