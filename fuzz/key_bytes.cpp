#include "fuzz/key_bytes.h"

#include <algorithm>
#include <array>

namespace zukcfg::fuzz {
namespace {

using namespace screen;

// The keys some screen acts on: moving, stepping, leaving, printers, the
// column operations, editing, the menu digits and characters some field
// rule refuses.
// clang-format off
constexpr std::array<key_code, 41> favoured_keys = {
    KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_HOME, KEY_END, KEY_PGUP, KEY_PGDN,
    KEY_ENTER, KEY_ESC, KEY_TAB,
    KEY_F1, KEY_F2, KEY_F10, KEY_ALT_F1, KEY_ALT_F2, KEY_ALT_F3,
    '+', '-', ' ', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9',
    'a', 'Z', ':', '\\',
    KEY_BACKSPACE, KEY_DEL, KEY_INS, KEY_CTRL_LEFT, KEY_CTRL_RIGHT,
    // Twice: the keys that move on through the cells and leave the screens.
    KEY_DOWN, KEY_ESC,
};
// clang-format on
static_assert(favoured_keys.size() <= raw_key_escape);

}  // namespace

std::vector<key_code> keys_of(std::span<const std::uint8_t> bytes) {
    std::vector<key_code> keys;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] < raw_key_escape) {
            keys.push_back(favoured_keys[bytes[i] % favoured_keys.size()]);
        } else if (++i < bytes.size()) {
            keys.push_back(bytes[i]);
        }
    }
    return keys;
}

std::vector<std::uint8_t> bytes_of(std::span<const key_code> keys) {
    std::vector<std::uint8_t> bytes;
    for (const key_code key : keys) {
        const auto* found = std::ranges::find(favoured_keys, key);
        if (found != favoured_keys.end()) {
            bytes.push_back(static_cast<std::uint8_t>(found - favoured_keys.begin()));
        } else {
            bytes.insert(bytes.end(), {raw_key_escape, static_cast<std::uint8_t>(key)});
        }
    }
    return bytes;
}

}  // namespace zukcfg::fuzz
