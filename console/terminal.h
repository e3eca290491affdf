// The terminal front end: shows the emulated adapter on the controlling
// terminal and turns what the terminal sends into BIOS keystrokes.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/key_decoder.h"

namespace zukcfg::console {

class TerminalSession;

// Where and how a terminal front end runs. open() fills it in from the
// controlling terminal and the environment; tests give a pty.
struct TerminalOptions {
    int input_fd = -1;   // read for keys; its modes are set and restored
    int output_fd = -1;  // drawn on
    std::string term;    // the terminfo entry
    bool colours_wanted = true;  // false: NO_COLOR
    // The locale's character set is UTF-8 (the caller has set the locale).
    bool utf8 = false;
    std::chrono::milliseconds esc_delay = default_esc_delay;
};

class Terminal final : public Console {
public:
    // Takes the controlling terminal (not standard input or output, which
    // may be redirected); nullptr, with the reason in why, when there is
    // none or it cannot show the screen.
    static std::unique_ptr<Terminal> open(std::string& why);
    // The same on given descriptors, which stay the caller's.
    static std::unique_ptr<Terminal> open(const TerminalOptions& options,
                                          std::string& why);
    // Gives the terminal back as it was found.
    ~Terminal() override;

    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    TextMode& text_mode() override { return text_mode_; }
    std::optional<Keystroke> poll() override;
    // Renders what changed, then blocks until a keystroke arrives.
    Keystroke wait() override;

private:
    Terminal();
    TextMode text_mode_;
    std::unique_ptr<TerminalSession> session_;
};

}  // namespace zukcfg::console
