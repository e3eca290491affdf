#include "console/browser_keys.h"

#include <array>
#include <cstdint>

#include "console/cp437.h"
#include "console/named_keys.h"
#include "console/us_keyboard.h"

namespace zukcfg::console {
namespace {

struct NamedByBrowser {
    std::string_view key;
    NamedKey named;
};

// KeyboardEvent.key names; the keypad's keys without NumLock have them too.
constexpr std::array<NamedByBrowser, 22> named_keys = {{
    {"F1", NamedKey::f1},
    {"F2", NamedKey::f2},
    {"F3", NamedKey::f3},
    {"F4", NamedKey::f4},
    {"F5", NamedKey::f5},
    {"F6", NamedKey::f6},
    {"F7", NamedKey::f7},
    {"F8", NamedKey::f8},
    {"F9", NamedKey::f9},
    {"F10", NamedKey::f10},
    {"F11", NamedKey::f11},
    {"F12", NamedKey::f12},
    {"Home", NamedKey::home},
    {"ArrowUp", NamedKey::up},
    {"PageUp", NamedKey::page_up},
    {"ArrowLeft", NamedKey::left},
    {"ArrowRight", NamedKey::right},
    {"End", NamedKey::end},
    {"ArrowDown", NamedKey::down},
    {"PageDown", NamedKey::page_down},
    {"Insert", NamedKey::insert},
    {"Delete", NamedKey::del},
}};

struct KeypadKey {
    std::string_view code;
    std::uint8_t scan;
};

// With NumLock on, the keypad types its character with the key's own scan
// code.
constexpr std::array<KeypadKey, 15> keypad_keys = {{
    {"Numpad7", scan::home},
    {"Numpad8", scan::up},
    {"Numpad9", scan::page_up},
    {"NumpadSubtract", 74},
    {"Numpad4", scan::left},
    {"Numpad5", 76},
    {"Numpad6", scan::right},
    {"NumpadAdd", 78},
    {"Numpad1", scan::end},
    {"Numpad2", scan::down},
    {"Numpad3", scan::page_down},
    {"Numpad0", scan::insert},
    {"NumpadDecimal", scan::del},
    {"NumpadMultiply", 55},
    {"NumpadDivide", 53},
}};

struct PhysicalKey {
    std::string_view code;
    char us;  // what the key types unshifted on the US layout
};

// The physical keys Ctrl and Alt combine with: the PC keyboard goes by
// the key, whatever the layout puts on it.
constexpr std::array<PhysicalKey, 22> punctuation_keys = {{
    {"Digit1", '1'},      {"Digit2", '2'},       {"Digit3", '3'},     {"Digit4", '4'},
    {"Digit5", '5'},      {"Digit6", '6'},       {"Digit7", '7'},     {"Digit8", '8'},
    {"Digit9", '9'},      {"Digit0", '0'},       {"Minus", '-'},      {"Equal", '='},
    {"BracketLeft", '['}, {"BracketRight", ']'}, {"Backslash", '\\'}, {"Semicolon", ';'},
    {"Quote", '\''},      {"Backquote", '`'},    {"Comma", ','},      {"Period", '.'},
    {"Slash", '/'},       {"Space", ' '},
}};

std::optional<char> us_char_of_code(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        return static_cast<char>(code[3] - 'A' + 'a');
    }
    for (const PhysicalKey& key : punctuation_keys) {
        if (key.code == code) return key.us;
    }
    return std::nullopt;
}

// The one character key stands for, if it is one: a code point of one to
// four UTF-8 bytes that is no control character.
std::optional<char32_t> single_character(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const auto lead = static_cast<std::uint8_t>(key[0]);
    std::size_t length = 1;
    char32_t character = lead;
    if (lead >= 0xF0) {
        length = 4;
        character = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        character = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0x80) {
        return std::nullopt;
    }
    if (key.size() != length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        character = (character << 6) | (static_cast<std::uint8_t>(key[i]) & 0x3F);
    }
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return std::nullopt;
    return character;
}

// A character as typed: ASCII with its key's scan code, a national
// character as its code page 437 byte without one.
std::optional<Keystroke> typed(char32_t character) {
    if (character < 0x80) {
        const auto ascii = static_cast<std::uint8_t>(character);
        return Keystroke{ascii, scan_code_of_char(ascii)};
    }
    if (const auto byte = cp437_byte_of(character)) return Keystroke{*byte, 0};
    return std::nullopt;
}

// Ctrl with a letter gives its control code; of the other keys only those
// that have one on the PC keyboard give anything.
std::optional<Keystroke> with_ctrl(char us) {
    const std::uint8_t scan_code = scan_code_of_char(static_cast<std::uint8_t>(us));
    if (us >= 'a' && us <= 'z') {
        return Keystroke{static_cast<std::uint8_t>(us - 'a' + 1), scan_code};
    }
    switch (us) {
        case '2': return Keystroke{0, scan_code};
        case '6': return Keystroke{30, scan_code};
        case '-': return Keystroke{31, scan_code};
        case '[': return Keystroke{27, scan_code};
        case ']': return Keystroke{29, scan_code};
        case '\\': return Keystroke{28, scan_code};
        case ' ': return Keystroke{' ', scan_code};
        default: return std::nullopt;
    }
}

Modifiers pc_modifiers(const BrowserModifiers& held) {
    return {.shift = held.shift, .alt = held.alt, .ctrl = held.ctrl};
}

std::optional<Keystroke> named_keystroke(const BrowserKey& event) {
    const Modifiers held = pc_modifiers(event.held);
    for (const NamedByBrowser& entry : named_keys) {
        if (entry.key == event.key) return keystroke_of(entry.named, held);
    }
    const std::string_view key = event.key;
    if (key == "Tab") {
        return held.shift ? keystroke_of(NamedKey::back_tab, held) : Keystroke{9, scan::tab};
    }
    if (key == "Enter") {
        if (event.code == "NumpadEnter") return keystroke_of(NamedKey::keypad_enter, held);
        return held.ctrl ? Keystroke{10, scan::enter} : Keystroke{13, scan::enter};
    }
    if (key == "Backspace") {
        // Alt-Backspace has only the enhanced keyboard's code, which the
        // screens would take for a typed DEL.
        if (held.alt) return std::nullopt;
        return held.ctrl ? Keystroke{127, scan::backspace} : Keystroke{8, scan::backspace};
    }
    if (key == "Escape") return Keystroke{27, scan::esc};
    return std::nullopt;
}

std::optional<Keystroke> keypad_keystroke(const BrowserKey& event, char32_t character) {
    for (const KeypadKey& entry : keypad_keys) {
        if (entry.code != event.code) continue;
        if (event.held.ctrl || event.held.alt || character >= 0x80) return std::nullopt;
        return Keystroke{static_cast<std::uint8_t>(character), entry.scan};
    }
    return std::nullopt;
}

bool is_letter_or_digit(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9');
}

// What Option with a key types, where it types something of its own: a
// Mac's layouts put @, \, [, ], {, }, | and ~ there. The no-break space of
// Option-Space is the space bar, as Alt-Space is.
std::optional<Keystroke> option_typed(const BrowserKey& event, char32_t character) {
    if (event.code == "Space" && (character == U'\u00A0' || character == ' ')) {
        return Keystroke{' ', scan_code_of_char(' ')};
    }
    return typed(character);
}

std::optional<Keystroke> character_keystroke(const BrowserKey& event, char32_t character) {
    const BrowserModifiers& held = event.held;
    if (held.alt && held.alt_is_option && !held.ctrl && !is_letter_or_digit(character)) {
        return option_typed(event, character);
    }
    if (held.alt_graph || (held.ctrl && held.alt)) return typed(character);
    if (!held.ctrl && !held.alt) return typed(character);
    // As in the terminal, no character above ASCII has an Alt form (Alt
    // with a national key).
    if (held.alt && character >= 0x80) return std::nullopt;
    std::optional<char> us = us_char_of_code(event.code);
    if (!us && character < 0x80) {
        const auto ascii = static_cast<char>(character);
        us = ascii >= 'A' && ascii <= 'Z' ? static_cast<char>(ascii - 'A' + 'a') : ascii;
    }
    if (!us) return std::nullopt;
    if (held.alt) return alt_keystroke_of_char(static_cast<std::uint8_t>(*us));
    return with_ctrl(*us);
}

}  // namespace

std::optional<Keystroke> keystroke_of_browser_key(const BrowserKey& event) {
    if (event.held.meta) return std::nullopt;
    if (const auto named = named_keystroke(event)) return named;
    const std::optional<char32_t> character = single_character(event.key);
    if (!character) return std::nullopt;
    if (event.code.starts_with("Numpad")) return keypad_keystroke(event, *character);
    return character_keystroke(event, *character);
}

}  // namespace zukcfg::console
