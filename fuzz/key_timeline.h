// The input of the key decoder's fuzz target: a terminal type and bytes
// with the times they arrive.
//   byte 0    bits 0-2 the terminal type (decoder_terminals), bit 3 a UTF-8
//             locale, bits 4-5 the Esc delay (esc_delays);
//   then      arrivals, each a header byte and its bytes: the header's low
//             four bits pick the time since the arrival before
//             (arrival_gaps), its high four bits one less than the number
//             of bytes that follow it (the input may end sooner).
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zukcfg::fuzz {

using namespace std::chrono_literals;

inline constexpr std::array<const char*, 8> decoder_terminals = {
    "xterm-256color", "xterm", "tmux-256color", "screen", "linux", "rxvt-unicode", "vt220", "dumb"};
inline constexpr std::array<std::chrono::milliseconds, 4> esc_delays = {25ms, 0ms, 1ms, 300ms};
// Around the Esc delays, where the decoder decides.
inline constexpr std::array<std::chrono::milliseconds, 16> arrival_gaps = {
    0ms,  0ms,  1ms,  5ms,   10ms,  20ms,  24ms,  25ms,
    26ms, 30ms, 50ms, 100ms, 299ms, 300ms, 301ms, 1000ms};
inline constexpr std::size_t longest_arrival = 16;

struct Arrival {
    std::chrono::milliseconds gap{};
    std::vector<std::uint8_t> bytes;
};

struct KeyTimeline {
    std::size_t terminal = 0;  // into decoder_terminals
    bool utf8 = false;
    std::size_t esc_delay = 0;  // into esc_delays
    std::vector<Arrival> arrivals;
};

KeyTimeline timeline_of(std::span<const std::uint8_t> data);
// The input that gives the timeline; a gap must be one of arrival_gaps,
// and longer arrivals go as several at no gap.
std::vector<std::uint8_t> bytes_of(const KeyTimeline& timeline);

}  // namespace zukcfg::fuzz
