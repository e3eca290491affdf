#include "terminal/key_decoder.h"

#include <algorithm>
#include <utility>

#include "console/cp437.h"
#include "console/us_keyboard.h"

namespace zukcfg::terminal {
namespace {

using Kind = EscapeMatch::Kind;

constexpr console::Keystroke esc_key{27, console::scan::esc};

Input key_input(console::Keystroke key) { return {Input::Kind::key, key}; }

// A byte below 0x80, or any byte outside a UTF-8 locale.
Input plain_input(std::uint8_t byte, bool backspace_is_ctrl_h) {
    switch (byte) {
        case 0x0C: return {Input::Kind::repaint, {}};
        case 0x1A: return {Input::Kind::suspend, {}};
        // LF: what tmux sends for the keypad's Enter, and what Ctrl-J and
        // the line ends of pasted text send. Most terminals send CR for
        // Ctrl-Enter as for Enter, so LF is Enter too.
        case 0x0A: return key_input({13, console::scan::enter});
        case 0x7F: return key_input({8, console::scan::backspace});
        case 0x08:
            return key_input(backspace_is_ctrl_h ? console::Keystroke{8, console::scan::backspace}
                                                 : console::Keystroke{8, console::scan::h});
        default: break;
    }
    // National characters carry no scan code; Enter (0x0D), Tab and the
    // Ctrl letters get theirs from the US layout.
    return key_input({byte, console::scan_code_of_char(byte)});
}

bool is_continuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence a lead byte begins; 0 for a byte that
// cannot begin one (a continuation byte, C0, C1, F5..FF).
std::size_t utf8_length(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The second byte's range excludes overlong forms, surrogates and code
// points above U+10FFFF.
bool second_byte_fits(std::uint8_t lead, std::uint8_t second) {
    switch (lead) {
        case 0xE0: return second >= 0xA0;
        case 0xED: return second < 0xA0;
        case 0xF0: return second >= 0x90;
        case 0xF4: return second < 0x90;
        default: return true;
    }
}

// The UTF-8 character at the front of bytes (a lead byte of 0xC2 or more):
// its code point and length, or the bytes that cannot be one; or nothing
// yet when it is unfinished and more may come.
struct Utf8Character {
    std::size_t length = 0;
    std::optional<char32_t> code_point;
    bool waiting = false;
};

Utf8Character utf8_character(std::span<const std::uint8_t> bytes, bool timed_out) {
    const std::uint8_t lead = bytes.front();
    const std::size_t length = utf8_length(lead);
    if (length == 0) return {1, std::nullopt, false};
    const std::size_t have = std::min(length, bytes.size());
    for (std::size_t i = 1; i < have; ++i) {
        const bool fits = is_continuation(bytes[i]) && (i != 1 || second_byte_fits(lead, bytes[i]));
        if (!fits) return {i, std::nullopt, false};
    }
    if (have < length) return {timed_out ? have : 0, std::nullopt, !timed_out};
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        character = (character << 6) | (bytes[i] & 0x3F);
    }
    return {length, character, false};
}

}  // namespace

// What the bytes at the front of a burst come to.
struct KeyDecoder::Step {
    std::size_t consumed = 0;
    std::optional<Input> input;
    bool waiting = false;  // they may still become something else
};

KeyDecoder::KeyDecoder(DecoderSetup setup) : setup_(std::move(setup)) {
    std::erase_if(setup_.terminfo_keys, [](const TerminfoKey& key) {
        return key.sequence.size() < 2 || static_cast<std::uint8_t>(key.sequence[0]) != escape_byte;
    });
}

void KeyDecoder::feed(std::span<const std::uint8_t> bytes, InputClock::time_point now) {
    if (bytes.empty()) return;
    if (pending_.empty() || now >= pending_.back().last_arrival + setup_.esc_delay) {
        pending_.push_back({{}, 0, now});
    }
    Burst& burst = pending_.back();
    burst.bytes.insert(burst.bytes.end(), bytes.begin(), bytes.end());
    burst.last_arrival = now;
}

std::optional<Input> KeyDecoder::next(InputClock::time_point now) {
    while (!pending_.empty()) {
        Burst& front = pending_.front();
        const bool timed_out = pending_.size() > 1 || now >= front.last_arrival + setup_.esc_delay;
        const Step step = decode_front(std::span(front.bytes).subspan(front.decided), timed_out);
        if (step.waiting) return std::nullopt;
        front.decided += step.consumed;
        if (front.decided == front.bytes.size()) pending_.pop_front();
        if (step.input) return step.input;
    }
    return std::nullopt;
}

std::optional<InputClock::time_point> KeyDecoder::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return pending_.front().last_arrival + setup_.esc_delay;
}

KeyDecoder::Step KeyDecoder::decode_front(Bytes burst, bool timed_out) const {
    if (burst.front() == escape_byte) return decode_escape(burst, timed_out);
    return decode_plain(burst, timed_out);
}

// The terminfo strings first (the entry knows its terminal), then the
// forms every terminal family sends.
EscapeMatch KeyDecoder::match_sequence(Bytes rest) const {
    const TerminfoKey* longest = nullptr;
    bool may_become_terminfo_key = false;
    for (const TerminfoKey& candidate : setup_.terminfo_keys) {
        const auto& sequence = candidate.sequence;
        const std::size_t common = std::min(sequence.size(), rest.size());
        if (!std::equal(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(common),
                        rest.begin(),
                        [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
            continue;
        }
        if (common < sequence.size()) {
            may_become_terminfo_key = true;
        } else if (longest == nullptr || sequence.size() > longest->sequence.size()) {
            longest = &candidate;
        }
    }
    if (longest != nullptr) {
        return {Kind::key, longest->sequence.size(), longest->key, longest->held};
    }
    const EscapeMatch known = match_escape_sequence(rest);
    if (known.kind == Kind::key) return known;
    if (may_become_terminfo_key) return {Kind::incomplete, 0, {}, {}};
    return known;
}

console::Keystroke KeyDecoder::keystroke_of_match(const EscapeMatch& match) const {
    console::Modifiers held = match.held;
    console::NamedKey key = match.key;
    if (setup_.shift_f1_sends_f11 && held == console::no_modifiers &&
        (key == console::NamedKey::f11 || key == console::NamedKey::f12)) {
        key = key == console::NamedKey::f11 ? console::NamedKey::f1 : console::NamedKey::f2;
        held = console::shift_held;
    }
    return console::keystroke_of(key, held);
}

// Esc with nothing after it for the Esc delay is the Esc key; so is Esc
// before a control byte, which then counts on its own. Esc at once before
// a key's sequence is how terminals send Alt with that key, and before a
// character, Alt with the key of that character.
KeyDecoder::Step KeyDecoder::decode_escape(Bytes burst, bool timed_out) const {
    // Given up waiting: Esc alone is the key, Esc and one printable byte
    // that began no sequence after all (ESC [, ESC O) are Alt with it; a
    // longer unfinished sequence is junk.
    const auto give_up = [&]() -> Step {
        if (burst.size() == 1) return {1, key_input(esc_key), false};
        if (burst.size() == 2) return decode_alt_character(burst, true);
        return {burst.size(), std::nullopt, false};
    };
    const EscapeMatch match = match_sequence(burst);
    switch (match.kind) {
        case Kind::key: return {match.length, key_input(keystroke_of_match(match)), false};
        case Kind::unknown: return {match.length, std::nullopt, false};
        case Kind::incomplete: return timed_out ? give_up() : Step{0, std::nullopt, true};
        case Kind::not_escape: break;
    }
    if (burst[1] != escape_byte) return decode_alt_character(burst, timed_out);
    const EscapeMatch after_esc = match_sequence(burst.subspan(1));
    switch (after_esc.kind) {
        case Kind::key:
            if (console::alt_keystroke_of(after_esc.key)) {
                return {1 + after_esc.length,
                        key_input(console::keystroke_of(after_esc.key,
                                                        after_esc.held | console::alt_held)),
                        false};
            }
            return {1, key_input(esc_key), false};
        case Kind::unknown: return {1 + after_esc.length, std::nullopt, false};
        case Kind::incomplete: return timed_out ? give_up() : Step{0, std::nullopt, true};
        case Kind::not_escape: break;
    }
    return {1, key_input(esc_key), false};
}

// ESC and the byte after it, which is no ESC: Alt with a character, which
// gives the Alt keystroke where the PC keyboard has one and nothing where
// it has not; before a control byte or a broken character, Esc.
// Alt-Backspace (ESC and a byte that is Backspace) is no key, as in the
// browser: taken for Esc, it would leave the field being edited.
KeyDecoder::Step KeyDecoder::decode_alt_character(Bytes burst, bool timed_out) const {
    const std::uint8_t second = burst[1];
    if (second == 0x7F || (second == 0x08 && setup_.backspace_is_ctrl_h)) {
        return {2, std::nullopt, false};
    }
    if (second >= 0x20 && second < 0x7F) {
        const auto alt = console::alt_keystroke_of_char(second);
        return {2, alt ? std::optional(key_input(*alt)) : std::nullopt, false};
    }
    // No character above ASCII has an Alt form.
    if (second >= 0x80 && !setup_.utf8) return {2, std::nullopt, false};
    if (second >= 0x80) {
        const Utf8Character character = utf8_character(burst.subspan(1), timed_out);
        if (character.waiting) return {0, std::nullopt, true};
        if (character.code_point) return {1 + character.length, std::nullopt, false};
    }
    return {1, key_input(esc_key), false};
}

KeyDecoder::Step KeyDecoder::decode_plain(Bytes burst, bool timed_out) const {
    const std::uint8_t lead = burst.front();
    if (lead < 0x80 || !setup_.utf8) {
        return {1, plain_input(lead, setup_.backspace_is_ctrl_h), false};
    }
    const Utf8Character character = utf8_character(burst, timed_out);
    if (character.waiting) return {0, std::nullopt, true};
    const auto byte =
        character.code_point ? console::cp437_byte_of(*character.code_point) : std::nullopt;
    if (!byte) return {character.length, std::nullopt, false};
    return {character.length, key_input({*byte, 0}), false};
}

}  // namespace zukcfg::terminal
