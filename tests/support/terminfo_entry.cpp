/*
 * Builds a key decoder setup from the terminfo entry of a terminal type; a type without an entry
 * throws instead of giving an empty setup.
 */
#include "support/terminfo_entry.h"

#include <stdexcept>
#include <utility>

#include "console/terminfo.h"

namespace zukcfg::testing {

console::DecoderSetup decoder_setup_for(const std::string& term, bool utf8) {
    std::optional<console::TerminfoEntry> entry = console::read_terminfo(term);
    if (!entry) throw std::runtime_error("no terminfo entry for " + term);
    return console::decoder_setup_of(std::move(*entry), utf8, console::default_esc_delay);
}

}  // namespace zukcfg::testing
