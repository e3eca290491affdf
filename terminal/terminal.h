// The terminal front end: shows the emulated adapter on the controlling
// terminal and turns what the terminal sends into BIOS keystrokes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/console.h"
#include "terminal/terminal_options.h"

namespace zukcfg::terminal {

class TerminalSession;

class Terminal final : public console::Console {
public:
    // Takes the controlling terminal (not standard input or output, which
    // may be redirected); nullptr, with the reason in why, when there is
    // none or it cannot show the screen.
    static std::unique_ptr<Terminal> open(std::string& why);
    // The same on given descriptors, which stay the caller's.
    static std::unique_ptr<Terminal> open(const TerminalOptions& options, std::string& why);
    // Gives the terminal back as it was found.
    ~Terminal() override;

    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    console::TextMode& text_mode() override { return text_mode_; }
    std::optional<console::Keystroke> poll() override;
    // Renders what changed, then blocks until a keystroke arrives.
    console::Keystroke wait() override;

private:
    Terminal();
    console::TextMode text_mode_;
    std::unique_ptr<TerminalSession> session_;
};

}  // namespace zukcfg::terminal
