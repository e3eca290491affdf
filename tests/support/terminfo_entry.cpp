/*
 * Reads the terminal type's terminfo entry and turns it into decoder settings with the default Esc
 * delay; a type without an entry throws std::runtime_error.
 */
#include "support/terminfo_entry.h"

#include <stdexcept>
#include <utility>

#include "terminal/terminfo.h"

namespace zukcfg::testing {

terminal::DecoderSetup decoder_setup_for(const std::string& term, bool utf8) {
    std::optional<terminal::TerminfoEntry> entry = terminal::read_terminfo(term);
    if (!entry) throw std::runtime_error("no terminfo entry for " + term);
    return terminal::decoder_setup_of(std::move(*entry), utf8, terminal::default_esc_delay);
}

}  // namespace zukcfg::testing
