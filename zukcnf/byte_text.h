// Bytes of the record written as text: for people, with what is not
// printable escaped; in the JSON form, a text as a string whose characters
// U+0001..U+00FF are its bytes, and bytes without meaning as hex digits.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zukcfg::zukcnf {

// Bytes 32..126 as they are, every other byte as \xHH.
std::string printable(std::string_view bytes);

// Each byte as the character of that code, encoded in UTF-8.
std::string bytes_as_utf8(std::string_view bytes);
// The bytes back; nullopt for a character above U+00FF or a NUL.
std::optional<std::string> utf8_as_bytes(std::string_view utf8);

// Two lower-case hex digits a byte.
std::string hex_of(std::span<const std::uint8_t> bytes);
// nullopt unless an even number of hex digits (either case).
std::optional<std::vector<std::uint8_t>> bytes_of_hex(std::string_view hex);

}  // namespace zukcfg::zukcnf
