// The escape sequences terminals send for keys, known here whatever the
// terminfo entry says: xterm's CSI and SS3 forms with their modifier
// parameter, the VT220 "ESC [ n ~" numbers with rxvt's additions (7~/8~,
// 11~..14~, the ^ $ @ suffixes, ESC O a..d) and the Linux console's
// ESC [ [ A..E.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "console/named_keys.h"

namespace zukcfg::terminal {

inline constexpr std::uint8_t escape_byte = 0x1B;

struct EscapeMatch {
    enum class Kind {
        key,         // a known key: length bytes make it
        unknown,     // a complete (or broken) sequence of no known key:
                     // length bytes to swallow
        incomplete,  // a sequence has begun: more bytes are needed
        not_escape,  // ESC followed by a byte that begins no sequence
    };
    Kind kind = Kind::not_escape;
    std::size_t length = 0;
    console::NamedKey key{};
    console::Modifiers held{};
};

// bytes begin with ESC.
EscapeMatch match_escape_sequence(std::span<const std::uint8_t> bytes);

}  // namespace zukcfg::terminal
