// Terminal input bytes to BIOS keystrokes.
//
// A pure decoder: bytes go in with the time they arrived, and what they
// mean comes out when it is known. Only an ESC (or an unfinished sequence
// or character) waits: a lone ESC is the Esc key once the Esc delay has
// passed with nothing after it. Bytes that arrive within the Esc delay of
// the one before belong together (a terminal sends Alt-x as ESC x); what
// they mean depends on their arrival times only, never on when the decoder
// is asked. The caller owns the clock, so tests run on virtual time.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/named_keys.h"
#include "terminal/escape_sequences.h"

namespace zukcfg::terminal {

using InputClock = std::chrono::steady_clock;

inline constexpr std::chrono::milliseconds default_esc_delay{25};

// A key sequence the terminfo entry names (kf1, khome, kLFT5, ...).
struct TerminfoKey {
    std::string sequence;
    console::NamedKey key;
    console::Modifiers held;
};

struct DecoderSetup {
    // Taken before the forms the decoder knows itself; sequences that do
    // not begin with ESC are ignored (see backspace_is_ctrl_h).
    std::vector<TerminfoKey> terminfo_keys;
    // The terminfo kbs is ^H (vt220): 0x08 is Backspace, not Ctrl-H.
    bool backspace_is_ctrl_h = false;
    // The terminal sends F11 and F12 for Shift-F1 and Shift-F2 (the Linux
    // console, rxvt): those sequences are Shift-F1 and Shift-F2.
    bool shift_f1_sends_f11 = false;
    // Input is UTF-8: a character becomes its code page 437 byte.
    bool utf8 = false;
    std::chrono::milliseconds esc_delay = default_esc_delay;
};

// What a stretch of input means: a key, or one of the two control keys
// that act on the terminal itself.
struct Input {
    enum class Kind {
        key,
        repaint,  // Ctrl-L: draw the whole terminal anew
        suspend,  // Ctrl-Z: give the terminal back and stop
    };
    Kind kind = Kind::key;
    console::Keystroke key{};
    friend bool operator==(const Input&, const Input&) = default;
};

class KeyDecoder {
public:
    explicit KeyDecoder(DecoderSetup setup);

    void feed(std::span<const std::uint8_t> bytes, InputClock::time_point now);
    // The next input known at now; nothing while the bytes so far may still
    // become something else.
    std::optional<Input> next(InputClock::time_point now);
    // When the bytes held back must be decided, if any are.
    [[nodiscard]] std::optional<InputClock::time_point> deadline() const;

private:
    using Bytes = std::span<const std::uint8_t>;
    struct Step;
    // Bytes that arrived each within the Esc delay of the one before.
    struct Burst {
        std::vector<std::uint8_t> bytes;
        std::size_t decided = 0;  // the bytes before are done with
        InputClock::time_point last_arrival;
    };

    // What the front of a burst comes to; timed_out: nothing more will
    // join it.
    Step decode_front(Bytes burst, bool timed_out) const;
    Step decode_escape(Bytes burst, bool timed_out) const;
    Step decode_alt_character(Bytes burst, bool timed_out) const;
    Step decode_plain(Bytes burst, bool timed_out) const;
    EscapeMatch match_sequence(Bytes bytes) const;
    console::Keystroke keystroke_of_match(const EscapeMatch& match) const;

    DecoderSetup setup_;
    std::deque<Burst> pending_;
};

}  // namespace zukcfg::terminal
