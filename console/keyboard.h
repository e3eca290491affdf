// BIOS keystrokes: what INT 16h hands over for one key press, the ASCII
// code and the scan code, and the source they come from.
#pragma once

#include <cstdint>
#include <optional>

namespace zukcfg::console {

struct Keystroke {
    std::uint8_t ascii = 0;
    std::uint8_t scan = 0;
    friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // AH = 01h then 00h: the next keystroke if one is waiting; never waits.
    virtual std::optional<Keystroke> poll() = 0;
    // Blocks until a keystroke arrives. A front end brings its display up
    // to date before it blocks: the program only ever waits with the
    // screen drawn. Keys that have already arrived it may hand out first,
    // drawing once they run out.
    virtual Keystroke wait() = 0;
};

}  // namespace zukcfg::console
