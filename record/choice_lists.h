// The texts every multiple-choice setting is shown with, index by index.
// The texts of one list share one width, so a new choice written over the
// old one leaves nothing of it behind (the beep list's "Yes " and "No "
// differ, and the fourth cell is a blank either way).
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace zukcfg::record {

using choice_list = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 3> screen_columns_list = {"80 + 40", "80 only",
                                                                        "40 only"};
inline constexpr std::array<std::string_view, 2> startup_column_list = {"80", "40"};
inline constexpr std::array<std::string_view, 2> disk_change_list = {"Yes", "No "};
inline constexpr std::array<std::string_view, 5> alphabet_count_list = {"1", "2", "3", "4", "5"};
inline constexpr std::array<std::string_view, 11> printer_names = {
    "Epson RX/FX DD   ", "Epson RX/FX QD   ", "Epson LQ / NEC P5", "IBM Graphics DD  ",
    "C.Itoh DD        ", "C.Itoh QD        ", "Okidata DD       ", "Okidata QD       ",
    "Toshiba LQ       ", "Jlaser           ", "HP Laser Jet +   "};
inline constexpr std::array<std::string_view, 3> port_list = {"LPT1", "LPT2", "LPT3"};
inline constexpr std::array<std::string_view, 2> beep_list = {"Yes ", "No "};
inline constexpr std::array<std::string_view, 2> insert_mode_list = {"Off", "On "};
inline constexpr std::array<std::string_view, 2> paper_size_list = {"American", "European"};

inline constexpr std::array<std::string_view, 7> cga_color_names = {
    "Blue   ", "Green  ", "Cyan   ", "Red    ", "Magenta", "Yellow ", "White  "};
inline constexpr std::array<std::string_view, 15> color_names = {
    "Blue          ", "Green         ", "Cyan          ", "Red           ", "Magenta       ",
    "Yellow        ", "White         ", "Gray          ", "Bright Blue   ", "Bright Green  ",
    "Bright Cyan   ", "Bright Red    ", "Bright Magenta", "Bright Yellow ", "Bright White  "};
inline constexpr std::array<std::string_view, 16> background_color_names = {
    "Black         ", "Blue          ", "Green         ", "Cyan          ",
    "Red           ", "Magenta       ", "Yellow        ", "White         ",
    "Gray          ", "Bright Blue   ", "Bright Green  ", "Bright Cyan   ",
    "Bright Red    ", "Bright Magenta", "Bright Yellow ", "Bright White  "};

// The font assignment table's two list rows. The directions point with
// the triangles of code page 437.
inline constexpr std::array<std::string_view, 2> justify_names = {"   Yes  ", "   No   "};
inline constexpr std::array<std::string_view, 2> direction_names = {"  \x11---  ", "  ---\x10  "};
inline constexpr char left_triangle = '\x11';
inline constexpr char right_triangle = '\x10';

// Where only ASCII is shown (zukcnf's texts), '<' and '>' stand for the
// triangles, as on a terminal without Unicode; no other byte of a list is
// below the blank.
constexpr char ascii_of(char ch) {
    if (ch == left_triangle) return '<';
    if (ch == right_triangle) return '>';
    return ch;
}

// What a stored value outside its list shows: a run of '?' as wide as the
// list's texts, so it is plainly no choice and covers the value area. Where
// the texts differ (the beep list), as wide as the shortest: any of them
// written over it leaves nothing of it behind.
std::string_view placeholder_for(choice_list choices);

// The text of value v, or the placeholder when v is not in the list.
std::string_view choice_text(choice_list choices, int value);

}  // namespace zukcfg::record
