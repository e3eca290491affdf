// Scan codes of the PC keyboard (US layout), for turning characters and
// named keys into the keystrokes the keyboard BIOS would report.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "console/keyboard.h"

namespace zukcfg::console {

namespace scan {
inline constexpr std::uint8_t esc = 1;
inline constexpr std::uint8_t backspace = 14;
inline constexpr std::uint8_t tab = 15;
inline constexpr std::uint8_t enter = 28;
inline constexpr std::uint8_t h = 35;
inline constexpr std::uint8_t f1 = 59;  // F1..F10: 59..68
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t page_up = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t page_down = 81;
inline constexpr std::uint8_t insert = 82;
inline constexpr std::uint8_t del = 83;
inline constexpr std::uint8_t shift_f1 = 84;  // Shift-F1..F10: 84..93
inline constexpr std::uint8_t ctrl_f1 = 94;   // Ctrl-F1..F10: 94..103
inline constexpr std::uint8_t alt_f1 = 104;   // Alt-F1..F10: 104..113
inline constexpr std::uint8_t ctrl_left = 115;
inline constexpr std::uint8_t ctrl_right = 116;
inline constexpr std::uint8_t ctrl_end = 117;
inline constexpr std::uint8_t ctrl_page_down = 118;
inline constexpr std::uint8_t ctrl_home = 119;
inline constexpr std::uint8_t ctrl_page_up = 132;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;
inline constexpr std::uint8_t shift_f11 = 135;
inline constexpr std::uint8_t shift_f12 = 136;
inline constexpr std::uint8_t ctrl_f11 = 137;
inline constexpr std::uint8_t ctrl_f12 = 138;
inline constexpr std::uint8_t alt_f11 = 139;
inline constexpr std::uint8_t alt_f12 = 140;
inline constexpr std::uint8_t ctrl_up = 141;
inline constexpr std::uint8_t ctrl_down = 145;
inline constexpr std::uint8_t ctrl_insert = 146;
inline constexpr std::uint8_t ctrl_del = 147;
inline constexpr std::uint8_t alt_home = 151;
inline constexpr std::uint8_t alt_up = 152;
inline constexpr std::uint8_t alt_page_up = 153;
inline constexpr std::uint8_t alt_left = 155;
inline constexpr std::uint8_t alt_right = 157;
inline constexpr std::uint8_t alt_end = 159;
inline constexpr std::uint8_t alt_down = 160;
inline constexpr std::uint8_t alt_page_down = 161;
inline constexpr std::uint8_t alt_insert = 162;
inline constexpr std::uint8_t alt_del = 163;
}  // namespace scan

namespace detail {
// Scan code of the key that types each ASCII code 0..127; control codes
// are the Ctrl combinations of their letter or symbol.
constexpr std::array<std::uint8_t, 128> make_char_scan_codes() {
    std::array<std::uint8_t, 128> codes{};
    constexpr const char* rows[] = {
        "1234567890-=",  // scan 2..13
        "qwertyuiop[]",  // scan 16..27
        "asdfghjkl;'`",  // scan 30..41
        "\\zxcvbnm,./",  // scan 43..53
    };
    constexpr const char* shifted[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~",
                                       "|ZXCVBNM<>?"};
    constexpr std::uint8_t first_scan[] = {2, 16, 30, 43};
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; rows[r][i] != '\0'; ++i) {
            const auto code = static_cast<std::uint8_t>(first_scan[r] + i);
            codes[static_cast<unsigned char>(rows[r][i])] = code;
            codes[static_cast<unsigned char>(shifted[r][i])] = code;
        }
    }
    codes[' '] = 57;
    for (int ctrl = 1; ctrl <= 26; ++ctrl) {
        codes[static_cast<std::size_t>(ctrl)] = codes[static_cast<std::size_t>('a' + ctrl - 1)];
    }
    codes[0] = 3;  // Ctrl-@ is Ctrl-2
    codes[8] = scan::h;
    codes[9] = scan::tab;
    codes[10] = scan::enter;  // Ctrl-Enter
    codes[13] = scan::enter;
    codes[27] = scan::esc;
    codes[28] = 43;                // Ctrl-backslash
    codes[29] = 27;                // Ctrl-]
    codes[30] = 7;                 // Ctrl-^ is Ctrl-6
    codes[31] = 12;                // Ctrl-_ is Ctrl-minus
    codes[127] = scan::backspace;  // Ctrl-Backspace
    return codes;
}
inline constexpr std::array<std::uint8_t, 128> char_scan_codes = make_char_scan_codes();
}  // namespace detail

// 0 for codes above 127 (national characters carry no scan code).
constexpr std::uint8_t scan_code_of_char(std::uint8_t ch) {
    return ch < 128 ? detail::char_scan_codes[ch] : 0;
}

// The keystroke of the key that types ch (32..126) with Alt held, as INT
// 16h function 00h gives it: Shift makes no difference; the letters give
// ASCII 0 and their own scan code, the top row's keys 1..0, - and = the
// codes 120..131, and the space bar a space. The other keys have only the
// enhanced keyboard's Alt codes, which function 00h never hands over.
constexpr std::optional<Keystroke> alt_keystroke_of_char(std::uint8_t ch) {
    if (ch < ' ' || ch > '~') return std::nullopt;
    const std::uint8_t code = scan_code_of_char(ch);
    if (ch == ' ') return Keystroke{' ', code};
    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return Keystroke{0, code};
    constexpr std::uint8_t first_top_row_key = 2;     // 1 and !
    constexpr std::uint8_t last_top_row_key = 13;     // = and +
    constexpr std::uint8_t alt_top_row_offset = 118;  // Alt-1 is 120
    if (code >= first_top_row_key && code <= last_top_row_key) {
        return Keystroke{0, static_cast<std::uint8_t>(code + alt_top_row_offset)};
    }
    return std::nullopt;
}

}  // namespace zukcfg::console
