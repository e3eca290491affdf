/*
 * Turns a named key and the modifiers held with it into the BIOS keystroke. Each key has a row in
 * a constant table with its plain, Shift, Ctrl and Alt forms, and the lookups pick one form from
 * that row. Where the Alt or Ctrl form is missing, the choice falls through to the next modifier.
 */
#include "console/named_keys.h"

#include <array>

#include "console/us_keyboard.h"

namespace zukcfg::console {
namespace {

// The keystroke of each key plain, with Shift, with Ctrl and with Alt; an
// ASCII 0 / scan 0 entry means the keyboard has no code for it.
struct KeyForms {
    Keystroke plain, shift, ctrl, alt;
};

constexpr Keystroke extended(std::uint8_t scan_code) { return {0, scan_code}; }
constexpr Keystroke none{};

// Counts on each group of ten scan codes being consecutive: index 2 gives scan::f1 + 2 plain and
// scan::alt_f1 + 2 with Alt.
constexpr KeyForms function_key(int index) {
    const auto i = static_cast<std::uint8_t>(index);
    return {extended(scan::f1 + i), extended(scan::shift_f1 + i), extended(scan::ctrl_f1 + i),
            extended(scan::alt_f1 + i)};
}

// Shift does not change the grey keys under the BIOS.
constexpr KeyForms grey_key(std::uint8_t plain, std::uint8_t ctrl, std::uint8_t alt) {
    return {extended(plain), extended(plain), extended(ctrl), extended(alt)};
}

// clang-format off
constexpr std::array<KeyForms, 24> forms = {{
    function_key(0), function_key(1), function_key(2), function_key(3),
    function_key(4), function_key(5), function_key(6), function_key(7),
    function_key(8), function_key(9),
    {extended(scan::f11), extended(scan::shift_f11), extended(scan::ctrl_f11),
     extended(scan::alt_f11)},
    {extended(scan::f12), extended(scan::shift_f12), extended(scan::ctrl_f12),
     extended(scan::alt_f12)},
    grey_key(scan::home, scan::ctrl_home, scan::alt_home),
    grey_key(scan::up, scan::ctrl_up, scan::alt_up),
    grey_key(scan::page_up, scan::ctrl_page_up, scan::alt_page_up),
    grey_key(scan::left, scan::ctrl_left, scan::alt_left),
    grey_key(scan::right, scan::ctrl_right, scan::alt_right),
    grey_key(scan::end, scan::ctrl_end, scan::alt_end),
    grey_key(scan::down, scan::ctrl_down, scan::alt_down),
    grey_key(scan::page_down, scan::ctrl_page_down, scan::alt_page_down),
    grey_key(scan::insert, scan::ctrl_insert, scan::alt_insert),
    grey_key(scan::del, scan::ctrl_del, scan::alt_del),
    {extended(scan::tab), extended(scan::tab), none, none},
    {{13, scan::enter}, {13, scan::enter}, {10, scan::enter}, none},
}};
// clang-format on

static_assert(forms.size() == static_cast<std::size_t>(NamedKey::keypad_enter) + 1,
              "one row of forms per named key");

// The enumerator's value is the row number, so the rows must follow the order of NamedKey; the
// assertion above checks only their count.
const KeyForms& forms_of(NamedKey key) { return forms[static_cast<std::size_t>(key)]; }

}  // namespace

// Alt wins over Ctrl, and Ctrl over Shift. Keypad Enter with Alt and Ctrl has no Alt form, so it
// gives the Ctrl form, ASCII 10; with Alt alone it gives the plain 13. Shift needs no test for
// none, since every row fills that form.
Keystroke keystroke_of(NamedKey key, Modifiers held) {
    const KeyForms& key_forms = forms_of(key);
    if (held.alt && key_forms.alt != none) return key_forms.alt;
    if (held.ctrl && key_forms.ctrl != none) return key_forms.ctrl;
    if (held.shift) return key_forms.shift;
    return key_forms.plain;
}

// Tells a missing Alt form apart, which keystroke_of hides by falling back. The key decoder relies
// on this to choose between Alt with a key and a separate Esc before it.
std::optional<Keystroke> alt_keystroke_of(NamedKey key) {
    const Keystroke alt = forms_of(key).alt;
    if (alt == none) return std::nullopt;
    return alt;
}

}  // namespace zukcfg::console
