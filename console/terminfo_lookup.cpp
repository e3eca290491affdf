// Apart from terminfo.cpp: term.h defines a macro for every capability
// name (lines, columns, bell, ...), so it is kept to this one function.
#include <fcntl.h>
#include <unistd.h>

#include "console/curses_api.h"
#include "console/terminfo.h"
// After curses_api.h, which sets up the names term.h builds on.
#include <term.h>

namespace zukcfg::console {

std::optional<TerminfoEntry> read_terminfo(const std::string& term) {
    TERMINAL* const current = set_curterm(nullptr);
    // Nothing is written, and no terminal's size is asked.
    const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    // The entry's own size, whatever LINES and COLUMNS say.
    use_env(false);
    int status = 0;
    std::optional<TerminfoEntry> entry;
    if (setupterm(term.c_str(), null_fd, &status) == OK) {
        entry = current_terminfo_entry();
        del_curterm(cur_term);
    }
    if (null_fd >= 0) ::close(null_fd);
    set_curterm(current);
    return entry;
}

}  // namespace zukcfg::console
