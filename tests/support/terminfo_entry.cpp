#include "support/terminfo_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "console/curses_api.h"
#include "console/terminfo.h"
// After curses_api.h, which sets up the ncurses names term.h builds on.
#include <term.h>

namespace zukcfg::testing {

TerminfoEntry::TerminfoEntry(const std::string& term) {
    const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int status = 0;
    loaded_ = setupterm(term.c_str(), null_fd, &status) == OK;
    ::close(null_fd);
}

TerminfoEntry::~TerminfoEntry() {
    if (loaded_) del_curterm(cur_term);
}

console::DecoderSetup decoder_setup_for(const std::string& term, bool utf8) {
    const TerminfoEntry entry(term);
    if (!entry.loaded()) throw std::runtime_error("no terminfo entry for " + term);
    return console::terminfo_decoder_setup(utf8, console::default_esc_delay);
}

}  // namespace zukcfg::testing
