// The characters each kind of text field takes. The rules are stored as
// the program always had them, a list of character codes ended by 0; a
// field takes its rule as a plain test of one character, the type the field
// editor asks for (screen::char_rule), so the editor needs nothing of the
// record and zukcnf refuses by the same test.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zukcfg::record {

// A first word of 1 means digits and the blank only; otherwise the list
// names the refused characters.
using char_list = std::span<const std::int16_t>;

// clang-format off
inline constexpr std::array<std::int16_t, 10> file_name_chars = {
    '"', '*', '/', ':', ';', '<', '>', '?', '\\', 0};
inline constexpr std::array<std::int16_t, 8> path_chars = {
    '"', '*', '/', ';', '<', '>', '?', 0};
// clang-format on
inline constexpr std::array<std::int16_t, 2> digits_chars = {1, 0};

// Whether the list lets the character through. The search stops at the
// first word not above zero.
constexpr bool accepts(char_list list, int ch) {
    if (!list.empty() && list.front() == 1) {
        return (ch >= '0' && ch <= '9') || ch == ' ';
    }
    for (const std::int16_t refused : list) {
        if (refused == ch) return false;
        if (refused <= 0) return refused == 0;
    }
    return false;
}

// Whether a field takes a typed character: codes 32..127 its list lets
// through.
using char_rule = bool (*)(int ch);
bool file_name_rule(int ch);
bool path_rule(int ch);
bool digits_rule(int ch);

}  // namespace zukcfg::record
