// How the bytes of a fuzz input become keys. A byte below raw_key_escape
// names one of the keys the screens act on; a byte from raw_key_escape up
// takes the byte after it as any key code 0..255.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "screen/keys.h"

namespace zukcfg::fuzz {

inline constexpr std::uint8_t raw_key_escape = 0xF0;

std::vector<screen::key_code> keys_of(std::span<const std::uint8_t> bytes);
// The other way, for the seeds: the shortest bytes that give the keys.
std::vector<std::uint8_t> bytes_of(std::span<const screen::key_code> keys);

}  // namespace zukcfg::fuzz
