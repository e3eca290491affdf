// One terminal taken by the front end, from set-up to give-back: the
// event loop that waits on the terminal and the wake pipe together, feeds
// the decoder, and acts on resizes, repaints and stops.
#pragma once

#include <termios.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "console/text_mode.h"
#include "terminal/key_decoder.h"
#include "terminal/owned_fd.h"
#include "terminal/renderer.h"
#include "terminal/signal_relay.h"
#include "terminal/terminal_options.h"
#include "terminal/terminal_screen.h"

namespace zukcfg::terminal {

class TerminalSession {
public:
    // Sets the display answers of text_mode to what the terminal can show;
    // text_mode is the page shown, and outlives the session.
    static std::unique_ptr<TerminalSession> open(const TerminalOptions& options,
                                                 console::TextMode& text_mode, std::string& why);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    std::optional<console::Keystroke> poll();
    console::Keystroke wait();

private:
    struct Parts;
    explicit TerminalSession(Parts parts);

    // One round of waiting (or, not blocking, of looking) for input and
    // signals; whether any was there.
    bool pump(bool block);
    void read_terminal();
    void take_decoded_input();
    void act_on_signal(int signal_number);
    void check_size();
    // Gives the terminal back and stops: the whole job for a typed Ctrl-Z,
    // this process for a SIGTSTP sent to it.
    void suspend(bool whole_job);
    // Whether the terminal is too small for the screen shown: the notice is
    // up, and keys typed are dropped.
    [[nodiscard]] bool too_small() const;
    void show();
    void write_out(const std::string& bytes) const;
    // For the give-back at the end and at a stop: a terminal that stopped
    // reading gets a short while (way_out_wait_ms), not the program's life.
    void write_on_the_way_out(const std::string& bytes) const;

    // Copies of the caller's descriptors, closed last.
    const console::TextMode& text_mode_;
    OwnedFd input_;
    OwnedFd output_;
    termios saved_modes_;
    std::unique_ptr<SignalRelay> relay_;
    std::unique_ptr<TerminalScreen> screen_;
    Renderer renderer_;
    KeyDecoder decoder_;
    std::deque<console::Keystroke> keys_;
    bool needs_showing_ = true;
};

}  // namespace zukcfg::terminal
