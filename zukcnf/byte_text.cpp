/*
 * Turns raw bytes into three written forms: escaped for reading, UTF-8, and hex digits. The last
 * two have a way back, which answers nullopt at the first thing it cannot read. The escaped form
 * is one-way, because a backslash in the text is written as it is.
 */
#include "zukcnf/byte_text.h"

namespace zukcfg::zukcnf {
namespace {

constexpr char hex_digits[] = "0123456789abcdef";

// Gives -1 for a character that is no hex digit, which bytes_of_hex tests before it joins the two
// halves.
int hex_value(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

std::string printable(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<std::uint8_t>(ch);
        if (byte >= 32 && byte <= 126) {
            text += ch;
        } else {
            text += "\\x" + hex_of(std::span(&byte, 1));
        }
    }
    return text;
}

std::string bytes_as_utf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            utf8 += ch;
        } else {
            // Two bytes carry the eight bits: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::optional<std::string> utf8_as_bytes(std::string_view utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A text in the record ends at its first NUL, so one inside the string could not be kept.
        if (lead == 0) return std::nullopt;
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
            continue;
        }
        // Only the two-byte forms of U+0080..U+00FF: C2 and C3 leads.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= utf8.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // C3 A9 gives (3 << 6) | 0x29 = 0xE9; with C2 or C3 in front the result stays within
        // 0x80..0xFF.
        bytes += static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F));
    }
    return bytes;
}

std::string hex_of(std::span<const std::uint8_t> bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex += hex_digits[byte >> 4];
        hex += hex_digits[byte & 0xF];
    }
    return hex;
}

std::optional<std::vector<std::uint8_t>> bytes_of_hex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    // The even length keeps hex[i + 1] in range. An empty string gives an empty vector, not
    // nullopt.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hex_value(hex[i]);
        const int low = hex_value(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

}  // namespace zukcfg::zukcnf
