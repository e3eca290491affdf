// The keys a terminal names by an escape sequence, and the BIOS keystroke
// each gives with Shift, Ctrl or Alt held, as the PC keyboard BIOS reports
// them (ASCII 0 and the extended scan code).
#pragma once

#include <cstdint>
#include <optional>

#include "console/keyboard.h"

namespace zukcfg::console {

// clang-format off
enum class NamedKey : std::uint8_t {
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    home, up, page_up, left, right, end, down, page_down, insert, del,
    back_tab,
    keypad_enter,
};
// clang-format on

struct Modifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

inline constexpr Modifiers no_modifiers{};
inline constexpr Modifiers shift_held{.shift = true};
inline constexpr Modifiers alt_held{.alt = true};
inline constexpr Modifiers ctrl_held{.ctrl = true};

// The xterm modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8); Meta
// counts as Alt. Anything below 2 is no modifier.
constexpr Modifiers modifiers_of_parameter(int parameter) {
    const int bits = parameter > 1 ? parameter - 1 : 0;
    return {.shift = (bits & 1) != 0, .alt = (bits & (2 | 8)) != 0, .ctrl = (bits & 4) != 0};
}

constexpr Modifiers operator|(Modifiers a, Modifiers b) {
    return {.shift = a.shift || b.shift, .alt = a.alt || b.alt, .ctrl = a.ctrl || b.ctrl};
}

// The keystroke of a key with modifiers. Like the BIOS, Alt wins over Ctrl
// and Ctrl over Shift; a combination the PC keyboard has no code for gives
// the key with the next weaker modifier.
Keystroke keystroke_of(NamedKey key, Modifiers held);

// The Alt form of a key, where the PC keyboard has one (a terminal sends
// Esc before a key for Alt).
std::optional<Keystroke> alt_keystroke_of(NamedKey key);

}  // namespace zukcfg::console
