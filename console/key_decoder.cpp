#include "console/key_decoder.h"

#include <algorithm>
#include <utility>

#include "console/cp437.h"
#include "console/us_keyboard.h"

namespace zukcfg::console {
namespace {

using Kind = EscapeMatch::Kind;

constexpr Keystroke esc_key{27, scan::esc};

Input key_input(Keystroke key) { return {Input::Kind::key, key}; }

// A byte below 0x80, or any byte outside a UTF-8 locale.
Input plain_input(std::uint8_t byte, bool backspace_is_ctrl_h) {
    switch (byte) {
        case 0x0C: return {Input::Kind::repaint, {}};
        case 0x1A: return {Input::Kind::suspend, {}};
        // LF: what tmux sends for the keypad's Enter, and what Ctrl-J and
        // the line ends of pasted text send. Most terminals send CR for
        // Ctrl-Enter as for Enter, so LF is Enter too.
        case 0x0A: return key_input({13, scan::enter});
        case 0x7F: return key_input({8, scan::backspace});
        case 0x08:
            return key_input(backspace_is_ctrl_h ? Keystroke{8, scan::backspace}
                                                 : Keystroke{8, scan::h});
        default: break;
    }
    // National characters carry no scan code; Enter (0x0D), Tab and the
    // Ctrl letters get theirs from the US layout.
    return key_input({byte, scan_code_of_char(byte)});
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

}  // namespace

// What the bytes at the front of the queue come to.
struct KeyDecoder::Step {
    std::size_t consumed = 0;
    std::optional<Input> input;
    bool waiting = false;  // they may still become something else
};

KeyDecoder::KeyDecoder(DecoderSetup setup) : setup_(std::move(setup)) {
    std::erase_if(setup_.terminfo_keys, [](const TerminfoKey& key) {
        return key.sequence.size() < 2 ||
               static_cast<std::uint8_t>(key.sequence[0]) != escape_byte;
    });
}

void KeyDecoder::feed(std::span<const std::uint8_t> bytes,
                      InputClock::time_point now) {
    if (bytes.empty()) return;
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    last_arrival_ = now;
}

std::optional<Input> KeyDecoder::next(InputClock::time_point now) {
    const bool timed_out = now >= last_arrival_ + setup_.esc_delay;
    while (!pending_.empty()) {
        const Step step = decode_front(timed_out);
        if (step.waiting) return std::nullopt;
        pending_.erase(pending_.begin(),
                       pending_.begin() + static_cast<std::ptrdiff_t>(step.consumed));
        if (step.input) return step.input;
    }
    return std::nullopt;
}

std::optional<InputClock::time_point> KeyDecoder::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return last_arrival_ + setup_.esc_delay;
}

KeyDecoder::Step KeyDecoder::decode_front(bool timed_out) const {
    if (pending_.front() == escape_byte) return decode_escape(timed_out);
    return decode_plain(timed_out);
}

// The terminfo strings first (the entry knows its terminal), then the
// forms every terminal family sends.
EscapeMatch KeyDecoder::match_sequence(std::size_t offset) const {
    const std::span<const std::uint8_t> rest =
        std::span(pending_).subspan(offset);
    const TerminfoKey* longest = nullptr;
    bool may_become_terminfo_key = false;
    for (const TerminfoKey& candidate : setup_.terminfo_keys) {
        const auto& sequence = candidate.sequence;
        const std::size_t common = std::min(sequence.size(), rest.size());
        if (!std::equal(sequence.begin(),
                        sequence.begin() + static_cast<std::ptrdiff_t>(common),
                        rest.begin(), [](char a, std::uint8_t b) {
                            return static_cast<std::uint8_t>(a) == b;
                        })) {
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

// Esc with nothing after it for the Esc delay is the Esc key; so is Esc
// before a plain byte, which then counts on its own. Esc before a key's
// sequence is how terminals send Alt with that key.
KeyDecoder::Step KeyDecoder::decode_escape(bool timed_out) const {
    // Given up waiting: Esc alone, or Esc and one byte that began no
    // sequence after all, are keys; a longer unfinished sequence is junk.
    const auto give_up = [this]() -> Step {
        if (pending_.size() <= 2) return {1, key_input(esc_key), false};
        return {pending_.size(), std::nullopt, false};
    };
    const EscapeMatch match = match_sequence(0);
    switch (match.kind) {
        case Kind::key:
            return {match.length, key_input(keystroke_of(match.key, match.held)), false};
        case Kind::unknown: return {match.length, std::nullopt, false};
        case Kind::incomplete:
            return timed_out ? give_up() : Step{0, std::nullopt, true};
        case Kind::not_escape: break;
    }
    if (pending_.size() < 2 || pending_[1] != escape_byte) {
        return {1, key_input(esc_key), false};
    }
    const EscapeMatch after_esc = match_sequence(1);
    switch (after_esc.kind) {
        case Kind::key:
            if (alt_keystroke_of(after_esc.key)) {
                return {1 + after_esc.length,
                        key_input(keystroke_of(after_esc.key, after_esc.held | alt_held)),
                        false};
            }
            return {1, key_input(esc_key), false};
        case Kind::unknown: return {1 + after_esc.length, std::nullopt, false};
        case Kind::incomplete:
            return timed_out ? give_up() : Step{0, std::nullopt, true};
        case Kind::not_escape: break;
    }
    return {1, key_input(esc_key), false};
}

KeyDecoder::Step KeyDecoder::decode_plain(bool timed_out) const {
    const std::uint8_t lead = pending_.front();
    if (lead < 0x80 || !setup_.utf8) {
        return {1, plain_input(lead, setup_.backspace_is_ctrl_h), false};
    }
    const std::size_t length = utf8_length(lead);
    if (length == 0) return {1, std::nullopt, false};
    const std::size_t have = std::min(length, pending_.size());
    for (std::size_t i = 1; i < have; ++i) {
        const bool fits = is_continuation(pending_[i]) &&
                          (i != 1 || second_byte_fits(lead, pending_[i]));
        if (!fits) return {i, std::nullopt, false};
    }
    if (have < length) {
        return timed_out ? Step{have, std::nullopt, false} : Step{0, std::nullopt, true};
    }
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        character = (character << 6) | (pending_[i] & 0x3F);
    }
    const auto byte = cp437_byte_of(character);
    if (!byte) return {length, std::nullopt, false};
    return {length, key_input({*byte, 0}), false};
}

}  // namespace zukcfg::console
