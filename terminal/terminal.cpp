/*
 * Opens the terminal and passes keystroke calls on to its session. One open gathers
 * TerminalOptions from the environment and /dev/tty, then hands them to the other, which reads no
 * environment itself and starts the session. Both return null on failure, so poll and wait use
 * session_ without checking it.
 */
#include "terminal/terminal.h"

#include <fcntl.h>
#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "terminal/locale_name.h"
#include "terminal/owned_fd.h"
#include "terminal/terminal_session.h"

namespace zukcfg::terminal {
namespace {

// An empty value counts as unset: NO_COLOR= leaves colors wanted.
bool set_and_not_empty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// ESCDELAY in milliseconds, as ncurses reads it; the default otherwise.
std::chrono::milliseconds esc_delay_from_environment() {
    const char* value = std::getenv("ESCDELAY");
    if (value == nullptr || *value == '\0') return default_esc_delay;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would look
    // like a bad number.
    errno = 0;
    const long milliseconds = std::strtol(value, &end, 10);
    // The whole value must be a number from 0 to 10000: 25 gives 25 ms, but 25ms stops at the m
    // and gives the default.
    if (errno != 0 || *end != '\0' || milliseconds < 0 || milliseconds > 10000) {
        return default_esc_delay;
    }
    return std::chrono::milliseconds(milliseconds);
}

// Whether the character set of the locale is UTF-8: by the locale's name
// where that tells, else as the C library finds it once it has loaded it.
bool locale_is_utf8() {
    const std::string_view name =
        ctype_locale_name(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
    if (const std::optional<bool> by_name = utf8_by_name(name)) return *by_name;
    // Until this call the C library is in the "C" locale, and nl_langinfo would report that one's
    // character set.
    std::setlocale(LC_CTYPE, "");
    return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

}  // namespace

Terminal::Terminal() = default;
Terminal::~Terminal() = default;

std::unique_ptr<Terminal> Terminal::open(std::string& why) {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        why = "TERM is not set, so the screen cannot be drawn";
        return nullptr;
    }
    // The session keeps copies of its own.
    const OwnedFd tty(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!tty.valid()) {
        why = std::string("no terminal to draw the screen on (/dev/tty: ") + std::strerror(errno) +
              ")";
        return nullptr;
    }
    TerminalOptions options;
    // Keys and drawing both use /dev/tty, so redirecting standard input or output does not affect
    // them.
    options.input_fd = tty.get();
    options.output_fd = tty.get();
    options.term = term;
    options.colors_wanted = !set_and_not_empty("NO_COLOR");
    options.utf8 = locale_is_utf8();
    options.esc_delay = esc_delay_from_environment();
    return open(options, why);
}

std::unique_ptr<Terminal> Terminal::open(const TerminalOptions& options, std::string& why) {
    std::unique_ptr<Terminal> terminal(new Terminal());
    // text_mode_ is inside the heap object, so its address stays the same when the unique_ptr is
    // moved.
    terminal->session_ = TerminalSession::open(options, terminal->text_mode_, why);
    if (!terminal->session_) return nullptr;
    return terminal;
}

std::optional<console::Keystroke> Terminal::poll() { return session_->poll(); }

console::Keystroke Terminal::wait() { return session_->wait(); }

}  // namespace zukcfg::terminal
