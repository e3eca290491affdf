/*
 * Recognizes one key sequence at the start of a byte run and says how many bytes it takes up.
 * match_escape_sequence chooses a matcher by the bytes after ESC; the matchers for CSI and SS3
 * collect numbers in Parameters until a final byte, then look the key up by number or by letter.
 * Modifiers can come from the key table, from a parameter and from the last byte, and are joined
 * with OR. The result is a key, an unknown sequence with its length, or incomplete when the bytes
 * end too early. No state is kept between calls, so an incomplete sequence has to be passed again
 * from its ESC.
 */
#include "terminal/escape_sequences.h"

#include <array>
#include <optional>

namespace zukcfg::terminal {
namespace {

using Kind = EscapeMatch::Kind;

// No key sequence is longer; a longer run is garbage to swallow.
constexpr std::size_t longest_sequence = 32;

// The modifiers here are those the table itself implies, as with 25 for Shift-F3; those carried by
// the sequence are added in key_match.
struct KeyWithModifiers {
    console::NamedKey key;
    console::Modifiers held;
};

// The numbers of "ESC [ n ~". 25..34 are F13..F20, which the Linux console
// and rxvt send for Shift-F3..Shift-F10 (their Shift-F1/F2 are F11/F12).
std::optional<KeyWithModifiers> key_of_number(int number) {
    struct Row {
        int number;
        console::NamedKey key;
        console::Modifiers held;
    };
    // clang-format off
    static constexpr Row rows[] = {
        {1, console::NamedKey::home, {}},        {2, console::NamedKey::insert, {}},
        {3, console::NamedKey::del, {}},         {4, console::NamedKey::end, {}},
        {5, console::NamedKey::page_up, {}},     {6, console::NamedKey::page_down, {}},
        {7, console::NamedKey::home, {}},        {8, console::NamedKey::end, {}},
        {11, console::NamedKey::f1, {}},         {12, console::NamedKey::f2, {}},
        {13, console::NamedKey::f3, {}},         {14, console::NamedKey::f4, {}},
        {15, console::NamedKey::f5, {}},         {17, console::NamedKey::f6, {}},
        {18, console::NamedKey::f7, {}},         {19, console::NamedKey::f8, {}},
        {20, console::NamedKey::f9, {}},         {21, console::NamedKey::f10, {}},
        {23, console::NamedKey::f11, {}},        {24, console::NamedKey::f12, {}},
        {25, console::NamedKey::f3, console::shift_held}, {26, console::NamedKey::f4, console::shift_held},
        {28, console::NamedKey::f5, console::shift_held}, {29, console::NamedKey::f6, console::shift_held},
        {31, console::NamedKey::f7, console::shift_held}, {32, console::NamedKey::f8, console::shift_held},
        {33, console::NamedKey::f9, console::shift_held}, {34, console::NamedKey::f10, console::shift_held},
    };
    // clang-format on
    for (const Row& row : rows) {
        if (row.number == number) return KeyWithModifiers{row.key, row.held};
    }
    return std::nullopt;
}

// The final letters of CSI and SS3 key sequences.
std::optional<KeyWithModifiers> key_of_letter(std::uint8_t letter, bool ss3) {
    // These letters mean the same after ESC [ and ESC O, so ss3 is not consulted until the rxvt
    // letters below.
    switch (letter) {
        case 'A': return KeyWithModifiers{console::NamedKey::up, {}};
        case 'B': return KeyWithModifiers{console::NamedKey::down, {}};
        case 'C': return KeyWithModifiers{console::NamedKey::right, {}};
        case 'D': return KeyWithModifiers{console::NamedKey::left, {}};
        case 'H': return KeyWithModifiers{console::NamedKey::home, {}};
        case 'F': return KeyWithModifiers{console::NamedKey::end, {}};
        case 'P': return KeyWithModifiers{console::NamedKey::f1, {}};
        case 'Q': return KeyWithModifiers{console::NamedKey::f2, {}};
        case 'R': return KeyWithModifiers{console::NamedKey::f3, {}};
        case 'S': return KeyWithModifiers{console::NamedKey::f4, {}};
        default: break;
    }
    // rxvt: ESC [ a..d are the Shift arrows, ESC O a..d the Ctrl arrows.
    const console::Modifiers rxvt = ss3 ? console::ctrl_held : console::shift_held;
    switch (letter) {
        case 'a': return KeyWithModifiers{console::NamedKey::up, rxvt};
        case 'b': return KeyWithModifiers{console::NamedKey::down, rxvt};
        case 'c': return KeyWithModifiers{console::NamedKey::right, rxvt};
        case 'd': return KeyWithModifiers{console::NamedKey::left, rxvt};
        default: break;
    }
    // Z and M count in one form only: ESC [ Z is back tab and ESC O M the keypad's Enter. ESC [ M
    // and ESC O Z stay unknown.
    if (!ss3 && letter == 'Z') return KeyWithModifiers{console::NamedKey::back_tab, {}};
    if (ss3 && letter == 'M') return KeyWithModifiers{console::NamedKey::keypad_enter, {}};
    return std::nullopt;
}

// rxvt marks the modifiers of "ESC [ n ~" keys by the last byte instead.
console::Modifiers modifiers_of_suffix(std::uint8_t suffix) {
    // "~" and the other last bytes add nothing.
    switch (suffix) {
        case '^': return console::ctrl_held;
        case '$': return console::shift_held;
        case '@': return console::ctrl_held | console::shift_held;
        default: return console::no_modifiers;
    }
}

// The numeric parameters of a sequence; sub-parameters after ':' are
// ignored.
struct Parameters {
    std::array<int, 4> values{};
    // While bytes are being read, this is the index of the parameter being filled; finish turns it
    // into the number of parameters.
    std::size_t count = 0;
    bool in_sub_parameter = false;
    bool started = false;

    void digit(std::uint8_t byte) {
        // Digits of a fifth or later parameter are dropped, which keeps the index within the
        // array.
        if (in_sub_parameter || count >= values.size()) return;
        started = true;
        int& value = values[count];
        // No digit is added once the value has reached 10000, so it cannot pass 99999 and a long
        // run of digits cannot overflow the int.
        if (value < 10000) value = value * 10 + (byte - '0');
    }
    void separator(std::uint8_t byte) {
        if (byte == ':') {
            // The digits that follow are skipped until the next ";", so "1;5:3" reads as 1 and 5.
            in_sub_parameter = true;
            return;
        }
        in_sub_parameter = false;
        if (count < values.size()) ++count;
        started = false;
    }
    void finish() {
        // The last parameter has no separator after it and is counted here. "1;5" has count 1
        // before this and 2 after; a sequence without parameters stays at 0. Call it once, before
        // at.
        if ((started || count > 0) && count < values.size()) ++count;
    }
    [[nodiscard]] int at(std::size_t index, int absent) const {
        // A zero is treated like a missing parameter, so both ";5" and "0;5" give the caller's
        // default for the first one.
        return index < count && values[index] != 0 ? values[index] : absent;
    }
};

EscapeMatch key_match(std::size_t length, KeyWithModifiers found, console::Modifiers extra) {
    // ORing keeps both sources: ESC [ 2 5 ^ is F3 with Shift from the table and Ctrl from the
    // suffix.
    return {Kind::key, length, found.key, found.held | extra};
}

// The length still matters for an unknown sequence: it tells how many bytes belong to it, so that
// they are not taken for typed characters.
EscapeMatch unknown_match(std::size_t length) { return {Kind::unknown, length, {}, {}}; }

EscapeMatch interpret_csi(std::uint8_t final_byte, Parameters& parameters, std::size_t length) {
    parameters.finish();
    // The second parameter holds the modifiers, 1 when it is absent. In ESC [ 3 ; 5 ~ the 3
    // selects the delete key and the 5 goes to modifiers_of_parameter.
    const console::Modifiers by_parameter = console::modifiers_of_parameter(parameters.at(1, 1));
    std::optional<KeyWithModifiers> found;
    console::Modifiers extra = by_parameter;
    // With these last bytes the first parameter names the key; with any other the byte itself
    // does, and the first parameter is ignored.
    if (final_byte == '~' || final_byte == '^' || final_byte == '$' || final_byte == '@') {
        found = key_of_number(parameters.at(0, 0));
        extra = by_parameter | modifiers_of_suffix(final_byte);
    } else {
        found = key_of_letter(final_byte, false);
    }
    return found ? key_match(length, *found, extra) : unknown_match(length);
}

bool is_final(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }
bool is_digit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

// ESC [ ...: parameters, intermediates, a final byte. rxvt's '$' ends a
// key sequence although ECMA-48 counts it an intermediate.
EscapeMatch match_csi(std::span<const std::uint8_t> bytes) {
    Parameters parameters;
    bool plain = true;  // no private marker, no intermediate
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        // Checked before the byte is looked at, so a run without an end is given up at 32 bytes,
        // counting the ESC and the bracket.
        if (i >= longest_sequence) return unknown_match(i);
        const std::uint8_t byte = bytes[i];
        // Digits, ";", ":" and "$" also lie in the range 0x20 to 0x3F tested further down, so they
        // must be picked out first.
        if (is_digit(byte)) {
            parameters.digit(byte);
        } else if (byte == ';' || byte == ':') {
            parameters.separator(byte);
        } else if (byte == '$' || is_final(byte)) {
            // The whole sequence is swallowed but not interpreted. The terminal reply ESC [ ? 1 ;
            // 2 c would otherwise end in the "c" that rxvt uses for Shift-Right; here it is
            // unknown, with length 7.
            if (!plain) return unknown_match(i + 1);
            return interpret_csi(byte, parameters, i + 1);
        } else if (byte >= 0x20 && byte <= 0x3F) {
            plain = false;  // a private marker or an intermediate
        } else {
            // Cannot be part of a sequence: swallow what came before it.
            return unknown_match(i);
        }
    }
    // Nothing has ended or broken the sequence yet, so no length can be given.
    return {Kind::incomplete, 0, {}, {}};
}

// ESC O, optionally with parameters (the last is the modifier), and a
// final byte.
EscapeMatch match_ss3(std::span<const std::uint8_t> bytes) {
    Parameters parameters;
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        if (i >= longest_sequence) return unknown_match(i);
        const std::uint8_t byte = bytes[i];
        if (is_digit(byte)) {
            parameters.digit(byte);
        } else if (byte == ';') {
            parameters.separator(byte);
        } else if (is_final(byte)) {
            parameters.finish();
            // Both ESC O 5 P and ESC O 1 ; 5 P give modifier 5. Without parameters count - 1 would
            // wrap around, so that case is settled first.
            const int modifier = parameters.count == 0 ? 1 : parameters.at(parameters.count - 1, 1);
            const auto found = key_of_letter(byte, true);
            return found ? key_match(i + 1, *found, console::modifiers_of_parameter(modifier))
                         : unknown_match(i + 1);
        } else {
            // The offending byte is left out of the length, so it can start something new. A ":"
            // ends up here too, unlike in match_csi.
            return unknown_match(i);
        }
    }
    return {Kind::incomplete, 0, {}, {}};
}

// The Linux console's F1..F5: ESC [ [ A..E.
EscapeMatch match_linux_function_key(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return {Kind::incomplete, 0, {}, {}};
    const std::uint8_t letter = bytes[3];
    if (letter >= 'A' && letter <= 'E') {
        const auto index = static_cast<std::uint8_t>(letter - 'A');
        // The cast needs f1 to f5 to be the values 0 to 4 of NamedKey, in that order: "C" gives 2,
        // which has to be f3.
        return {Kind::key, 4, static_cast<console::NamedKey>(index), {}};
    }
    // A byte that could end a sequence is swallowed with it; any other, such as a new ESC, is left
    // to be read afresh.
    return unknown_match(is_final(letter) ? 4 : 3);
}

}  // namespace

// The first byte is taken to be ESC and is not checked; the caller must see to that.
EscapeMatch match_escape_sequence(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) return {Kind::incomplete, 0, {}, {}};
    if (bytes[1] == 'O') return match_ss3(bytes);
    if (bytes[1] != '[') return {};
    // Has to come before match_csi, which would take the second "[" for a final byte and leave the
    // letter behind as typed text. With only ESC [ received, match_csi reports incomplete.
    if (bytes.size() >= 3 && bytes[2] == '[') return match_linux_function_key(bytes);
    return match_csi(bytes);
}

}  // namespace zukcfg::terminal
