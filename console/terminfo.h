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

#include "console/key_decoder.h"
#include "console/terminal_capabilities.h"

namespace zukcfg::console {

// The key capabilities the decoder is given, by name.
struct TerminfoKeyName {
    std::string_view capability;
    NamedKey key;
    Modifiers held;
};

// kf1..kf12, the cursor and editing keys, and the xterm extensions for
// their Shift (kLFT...), Alt (kLFT3...) and Ctrl (kLFT5...) forms and for
// Alt-F1..F4 (kf49..kf52). kf13..kf48 are left out: terminal families
// disagree on what they are, and the built-in forms cover them.
inline constexpr TerminfoKeyName terminfo_key_names[] = {
    {"kf1", NamedKey::f1, no_modifiers},        {"kf2", NamedKey::f2, no_modifiers},
    {"kf3", NamedKey::f3, no_modifiers},        {"kf4", NamedKey::f4, no_modifiers},
    {"kf5", NamedKey::f5, no_modifiers},        {"kf6", NamedKey::f6, no_modifiers},
    {"kf7", NamedKey::f7, no_modifiers},        {"kf8", NamedKey::f8, no_modifiers},
    {"kf9", NamedKey::f9, no_modifiers},        {"kf10", NamedKey::f10, no_modifiers},
    {"kf11", NamedKey::f11, no_modifiers},      {"kf12", NamedKey::f12, no_modifiers},
    {"khome", NamedKey::home, no_modifiers},    {"kend", NamedKey::end, no_modifiers},
    {"kcuu1", NamedKey::up, no_modifiers},      {"kcud1", NamedKey::down, no_modifiers},
    {"kcub1", NamedKey::left, no_modifiers},    {"kcuf1", NamedKey::right, no_modifiers},
    {"kpp", NamedKey::page_up, no_modifiers},   {"knp", NamedKey::page_down, no_modifiers},
    {"kich1", NamedKey::insert, no_modifiers},  {"kdch1", NamedKey::del, no_modifiers},
    {"kcbt", NamedKey::back_tab, no_modifiers}, {"kent", NamedKey::keypad_enter, no_modifiers},
    {"kHOM", NamedKey::home, shift_held},       {"kEND", NamedKey::end, shift_held},
    {"kUP", NamedKey::up, shift_held},          {"kDN", NamedKey::down, shift_held},
    {"kLFT", NamedKey::left, shift_held},       {"kRIT", NamedKey::right, shift_held},
    {"kPRV", NamedKey::page_up, shift_held},    {"kNXT", NamedKey::page_down, shift_held},
    {"kIC", NamedKey::insert, shift_held},      {"kDC", NamedKey::del, shift_held},
    {"kHOM3", NamedKey::home, alt_held},        {"kEND3", NamedKey::end, alt_held},
    {"kUP3", NamedKey::up, alt_held},           {"kDN3", NamedKey::down, alt_held},
    {"kLFT3", NamedKey::left, alt_held},        {"kRIT3", NamedKey::right, alt_held},
    {"kPRV3", NamedKey::page_up, alt_held},     {"kNXT3", NamedKey::page_down, alt_held},
    {"kIC3", NamedKey::insert, alt_held},       {"kDC3", NamedKey::del, alt_held},
    {"kHOM5", NamedKey::home, ctrl_held},       {"kEND5", NamedKey::end, ctrl_held},
    {"kUP5", NamedKey::up, ctrl_held},          {"kDN5", NamedKey::down, ctrl_held},
    {"kLFT5", NamedKey::left, ctrl_held},       {"kRIT5", NamedKey::right, ctrl_held},
    {"kPRV5", NamedKey::page_up, ctrl_held},    {"kNXT5", NamedKey::page_down, ctrl_held},
    {"kIC5", NamedKey::insert, ctrl_held},      {"kDC5", NamedKey::del, ctrl_held},
    {"kf49", NamedKey::f1, alt_held},           {"kf50", NamedKey::f2, alt_held},
    {"kf51", NamedKey::f3, alt_held},           {"kf52", NamedKey::f4, alt_held},
};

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

}  // namespace zukcfg::console
