/*
 * Looks up a terminal type's entry and makes the key decoder's setup from it, moving the keys out
 * and throwing where none is found.
 */
#include "terminfo_entry.h"

#include <stdexcept>

#include "console/terminfo.h"

namespace zukcfg::testing {

console::DecoderSetup decoder_setup_for(const std::string& term, bool utf8) {
    std::optional<console::TerminfoEntry> entry = console::read_terminfo(term);
    if (!entry) throw std::runtime_error("no terminfo entry for " + term);
    return {std::move(entry->keys), entry->backspace_is_ctrl_h, utf8,
            console::default_esc_delay};
}

}  // namespace zukcfg::testing
