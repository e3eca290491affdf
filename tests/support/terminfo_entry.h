// The key decoder set up from a real terminfo entry, as the terminal front
// end sets it up.
#pragma once

#include <string>

#include "terminal/key_decoder.h"

namespace zukcfg::testing {

// The decoder set up as the terminal front end sets it up for term.
terminal::DecoderSetup decoder_setup_for(const std::string& term, bool utf8 = false);

}  // namespace zukcfg::testing
