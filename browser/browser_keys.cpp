#include "browser/browser_keys.h"

#include <array>
#include <cstdint>

#include "console/cp437.h"
#include "console/named_keys.h"
#include "console/us_keyboard.h"

namespace zukcfg::browser {
namespace {

struct NamedByBrowser {
    std::string_view key;
    console::NamedKey named;
};

// KeyboardEvent.key names; the keypad's keys without NumLock have them too.
constexpr std::array<NamedByBrowser, 22> named_keys = {{
    {"F1", console::NamedKey::f1},
    {"F2", console::NamedKey::f2},
    {"F3", console::NamedKey::f3},
    {"F4", console::NamedKey::f4},
    {"F5", console::NamedKey::f5},
    {"F6", console::NamedKey::f6},
    {"F7", console::NamedKey::f7},
    {"F8", console::NamedKey::f8},
    {"F9", console::NamedKey::f9},
    {"F10", console::NamedKey::f10},
    {"F11", console::NamedKey::f11},
    {"F12", console::NamedKey::f12},
    {"Home", console::NamedKey::home},
    {"ArrowUp", console::NamedKey::up},
    {"PageUp", console::NamedKey::page_up},
    {"ArrowLeft", console::NamedKey::left},
    {"ArrowRight", console::NamedKey::right},
    {"End", console::NamedKey::end},
    {"ArrowDown", console::NamedKey::down},
    {"PageDown", console::NamedKey::page_down},
    {"Insert", console::NamedKey::insert},
    {"Delete", console::NamedKey::del},
}};

struct KeypadKey {
    std::string_view code;
    std::uint8_t scan;
};

// With NumLock on, the keypad types its character with the key's own scan
// code.
constexpr std::array<KeypadKey, 15> keypad_keys = {{
    {"Numpad7", console::scan::home},
    {"Numpad8", console::scan::up},
    {"Numpad9", console::scan::page_up},
    {"NumpadSubtract", 74},
    {"Numpad4", console::scan::left},
    {"Numpad5", 76},
    {"Numpad6", console::scan::right},
    {"NumpadAdd", 78},
    {"Numpad1", console::scan::end},
    {"Numpad2", console::scan::down},
    {"Numpad3", console::scan::page_down},
    {"Numpad0", console::scan::insert},
    {"NumpadDecimal", console::scan::del},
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
std::optional<console::Keystroke> typed(char32_t character) {
    if (character < 0x80) {
        const auto ascii = static_cast<std::uint8_t>(character);
        return console::Keystroke{ascii, console::scan_code_of_char(ascii)};
    }
    if (const auto byte = console::cp437_byte_of(character)) return console::Keystroke{*byte, 0};
    return std::nullopt;
}

// Ctrl with a letter gives its control code; of the other keys only those
// that have one on the PC keyboard give anything.
std::optional<console::Keystroke> with_ctrl(char us) {
    const std::uint8_t scan_code = console::scan_code_of_char(static_cast<std::uint8_t>(us));
    if (us >= 'a' && us <= 'z') {
        return console::Keystroke{static_cast<std::uint8_t>(us - 'a' + 1), scan_code};
    }
    switch (us) {
        case '2': return console::Keystroke{0, scan_code};
        case '6': return console::Keystroke{30, scan_code};
        case '-': return console::Keystroke{31, scan_code};
        case '[': return console::Keystroke{27, scan_code};
        case ']': return console::Keystroke{29, scan_code};
        case '\\': return console::Keystroke{28, scan_code};
        case ' ': return console::Keystroke{' ', scan_code};
        default: return std::nullopt;
    }
}

console::Modifiers pc_modifiers(const BrowserModifiers& held) {
    return {.shift = held.shift, .alt = held.alt, .ctrl = held.ctrl};
}

std::optional<console::Keystroke> named_keystroke(const BrowserKey& event) {
    const console::Modifiers held = pc_modifiers(event.held);
    for (const NamedByBrowser& entry : named_keys) {
        if (entry.key == event.key) return console::keystroke_of(entry.named, held);
    }
    const std::string_view key = event.key;
    if (key == "Tab") {
        return held.shift ? console::keystroke_of(console::NamedKey::back_tab, held)
                          : console::Keystroke{9, console::scan::tab};
    }
    if (key == "Enter") {
        if (event.code == "NumpadEnter")
            return console::keystroke_of(console::NamedKey::keypad_enter, held);
        return held.ctrl ? console::Keystroke{10, console::scan::enter}
                         : console::Keystroke{13, console::scan::enter};
    }
    if (key == "Backspace") {
        // Alt-Backspace has only the enhanced keyboard's code, which the
        // screens would take for a typed DEL.
        if (held.alt) return std::nullopt;
        return held.ctrl ? console::Keystroke{127, console::scan::backspace}
                         : console::Keystroke{8, console::scan::backspace};
    }
    if (key == "Escape") return console::Keystroke{27, console::scan::esc};
    return std::nullopt;
}

std::optional<console::Keystroke> keypad_keystroke(const BrowserKey& event, char32_t character) {
    for (const KeypadKey& entry : keypad_keys) {
        if (entry.code != event.code) continue;
        if (event.held.ctrl || event.held.alt || character >= 0x80) return std::nullopt;
        return console::Keystroke{static_cast<std::uint8_t>(character), entry.scan};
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
std::optional<console::Keystroke> option_typed(const BrowserKey& event, char32_t character) {
    if (event.code == "Space" && (character == U'\u00A0' || character == ' ')) {
        return console::Keystroke{' ', console::scan_code_of_char(' ')};
    }
    return typed(character);
}

std::optional<console::Keystroke> character_keystroke(const BrowserKey& event, char32_t character) {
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
    if (held.alt) return console::alt_keystroke_of_char(static_cast<std::uint8_t>(*us));
    return with_ctrl(*us);
}

}  // namespace

std::optional<console::Keystroke> keystroke_of_browser_key(const BrowserKey& event) {
    if (event.held.meta) return std::nullopt;
    if (const auto named = named_keystroke(event)) return named;
    const std::optional<char32_t> character = single_character(event.key);
    if (!character) return std::nullopt;
    if (event.code.starts_with("Numpad")) return keypad_keystroke(event, *character);
    return character_keystroke(event, *character);
}

}  // namespace zukcfg::browser
