// A terminal's terminfo entry as ncurses' current terminal, without a
// screen, for as long as the object lives: what terminfo.h reads then comes
// from that entry.
#pragma once

#include <string>

#include "console/key_decoder.h"

namespace zukcfg::testing {

class TerminfoEntry {
public:
    explicit TerminfoEntry(const std::string& term);
    ~TerminfoEntry();
    TerminfoEntry(const TerminfoEntry&) = delete;
    TerminfoEntry& operator=(const TerminfoEntry&) = delete;

    [[nodiscard]] bool loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};

// The decoder set up as the terminal front end sets it up for term.
console::DecoderSetup decoder_setup_for(const std::string& term, bool utf8 = false);

}  // namespace zukcfg::testing
