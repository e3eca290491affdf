// What the program takes from a terminal type's entry in the terminfo
// database: how to draw on the terminal (TerminalCapabilities) and the key
// strings it sends. The one adapter between the front end and the
// database: nothing else reads it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key_decoder.h"
#include "terminal/terminal_capabilities.h"

namespace zukcfg::terminal {

// The key capabilities the decoder is given, by name.
struct TerminfoKeyName {
    std::string_view capability;
    console::NamedKey key;
    console::Modifiers held;
};

// kf1..kf12, the cursor and editing keys, and the xterm extensions for
// their Shift (kLFT...), Alt (kLFT3...) and Ctrl (kLFT5...) forms and for
// Alt-F1..F4 (kf49..kf52). kf13..kf48 are left out: terminal families
// disagree on what they are, and the built-in forms cover them.
// clang-format off
inline constexpr TerminfoKeyName terminfo_key_names[] = {
    {"kf1", console::NamedKey::f1, console::no_modifiers},        {"kf2", console::NamedKey::f2, console::no_modifiers},
    {"kf3", console::NamedKey::f3, console::no_modifiers},        {"kf4", console::NamedKey::f4, console::no_modifiers},
    {"kf5", console::NamedKey::f5, console::no_modifiers},        {"kf6", console::NamedKey::f6, console::no_modifiers},
    {"kf7", console::NamedKey::f7, console::no_modifiers},        {"kf8", console::NamedKey::f8, console::no_modifiers},
    {"kf9", console::NamedKey::f9, console::no_modifiers},        {"kf10", console::NamedKey::f10, console::no_modifiers},
    {"kf11", console::NamedKey::f11, console::no_modifiers},      {"kf12", console::NamedKey::f12, console::no_modifiers},
    {"khome", console::NamedKey::home, console::no_modifiers},    {"kend", console::NamedKey::end, console::no_modifiers},
    {"kcuu1", console::NamedKey::up, console::no_modifiers},      {"kcud1", console::NamedKey::down, console::no_modifiers},
    {"kcub1", console::NamedKey::left, console::no_modifiers},    {"kcuf1", console::NamedKey::right, console::no_modifiers},
    {"kpp", console::NamedKey::page_up, console::no_modifiers},   {"knp", console::NamedKey::page_down, console::no_modifiers},
    {"kich1", console::NamedKey::insert, console::no_modifiers},  {"kdch1", console::NamedKey::del, console::no_modifiers},
    {"kcbt", console::NamedKey::back_tab, console::no_modifiers}, {"kent", console::NamedKey::keypad_enter, console::no_modifiers},
    {"kHOM", console::NamedKey::home, console::shift_held},       {"kEND", console::NamedKey::end, console::shift_held},
    {"kUP", console::NamedKey::up, console::shift_held},          {"kDN", console::NamedKey::down, console::shift_held},
    {"kLFT", console::NamedKey::left, console::shift_held},       {"kRIT", console::NamedKey::right, console::shift_held},
    {"kPRV", console::NamedKey::page_up, console::shift_held},    {"kNXT", console::NamedKey::page_down, console::shift_held},
    {"kIC", console::NamedKey::insert, console::shift_held},      {"kDC", console::NamedKey::del, console::shift_held},
    {"kHOM3", console::NamedKey::home, console::alt_held},        {"kEND3", console::NamedKey::end, console::alt_held},
    {"kUP3", console::NamedKey::up, console::alt_held},           {"kDN3", console::NamedKey::down, console::alt_held},
    {"kLFT3", console::NamedKey::left, console::alt_held},        {"kRIT3", console::NamedKey::right, console::alt_held},
    {"kPRV3", console::NamedKey::page_up, console::alt_held},     {"kNXT3", console::NamedKey::page_down, console::alt_held},
    {"kIC3", console::NamedKey::insert, console::alt_held},       {"kDC3", console::NamedKey::del, console::alt_held},
    {"kHOM5", console::NamedKey::home, console::ctrl_held},       {"kEND5", console::NamedKey::end, console::ctrl_held},
    {"kUP5", console::NamedKey::up, console::ctrl_held},          {"kDN5", console::NamedKey::down, console::ctrl_held},
    {"kLFT5", console::NamedKey::left, console::ctrl_held},       {"kRIT5", console::NamedKey::right, console::ctrl_held},
    {"kPRV5", console::NamedKey::page_up, console::ctrl_held},    {"kNXT5", console::NamedKey::page_down, console::ctrl_held},
    {"kIC5", console::NamedKey::insert, console::ctrl_held},      {"kDC5", console::NamedKey::del, console::ctrl_held},
    {"kf49", console::NamedKey::f1, console::alt_held},           {"kf50", console::NamedKey::f2, console::alt_held},
    {"kf51", console::NamedKey::f3, console::alt_held},           {"kf52", console::NamedKey::f4, console::alt_held},
};
// clang-format on

// A terminal type's entry as the front end uses it.
struct TerminfoEntry {
    TerminalCapabilities capabilities;
    // The entry's keys and what its kbs and kf13 tell: backspace_is_ctrl_h
    // where kbs is ^H (the vt220); shift_f1_sends_f11 where kf13 is
    // ESC [ 25 ~, the Shift-F3 of the Linux console and rxvt, whose shifted
    // F keys are F11 onwards. The front end sets utf8 and esc_delay.
    DecoderSetup decoder;
};

// The decoder set up from the entry's keys, as the front end reads them.
DecoderSetup decoder_setup_of(TerminfoEntry entry, bool utf8, std::chrono::milliseconds esc_delay);

// The entry of the terminal type; nullopt where the database has none
// (terminfo_database.h says where it looks).
std::optional<TerminfoEntry> read_terminfo(const std::string& term);

// The text without its terminfo delays ("$<5>", "$<2*/>").
std::string without_padding(std::string_view text);

}  // namespace zukcfg::terminal
