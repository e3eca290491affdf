/*
 * Answers capability queries through ncurses' own terminfo reader. string, flag and number read
 * the library's global current terminal, so set_up has to succeed first.
 */
#include "support/terminfo_oracle.h"

#include <fcntl.h>
#include <unistd.h>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace zukcfg::testing::oracle {

bool set_up(const std::string& term) {
    // setupterm allocates a new terminal on each call, so the earlier one is freed first.
    if (cur_term != nullptr) del_curterm(cur_term);
    const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    use_env(false);
    int status = 0;
    // Given a status pointer, setupterm returns its failure; with a null one it would print a
    // message and exit.
    const bool found = setupterm(term.c_str(), null_fd, &status) == OK;
    if (null_fd >= 0) ::close(null_fd);
    return found;
}

std::optional<std::string> string(const std::string& name) {
    // nullptr for a missing string, (char*)-1 for a cancelled one or a
    // name that is no string capability.
    const char* value = tigetstr(name.c_str());
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return std::nullopt;
    return std::string(value);
}

bool flag(const std::string& name) { return tigetflag(name.c_str()) > 0; }

std::optional<int> number(const std::string& name) {
    const int value = tigetnum(name.c_str());
    // tigetnum's negative results stand for absent, cancelled or non-numeric names; 0 is a real
    // value.
    return value >= 0 ? std::optional<int>(value) : std::nullopt;
}

std::string expanded(const std::string& format, const terminal::FormatParameters& p) {
    const char* value =
        tiparm(format.c_str(), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace zukcfg::testing::oracle
