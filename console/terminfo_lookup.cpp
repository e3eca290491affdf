// Apart from terminfo.cpp: term.h defines a macro for every capability
// name (lines, columns, bell, ...), so it is kept to this one function.
#include <fcntl.h>
#include <unistd.h>

#include "console/curses_api.h"
#include "console/terminfo.h"
// After curses_api.h, which sets up the names term.h builds on.
#include <term.h>

namespace zukcfg::console {

bool terminfo_has_entry(const std::string& term) {
    TERMINAL* const current = set_curterm(nullptr);
    const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int status = 0;
    const bool found = setupterm(term.c_str(), null_fd, &status) == OK;
    if (found) del_curterm(cur_term);
    ::close(null_fd);
    set_curterm(current);
    return found;
}

}  // namespace zukcfg::console
