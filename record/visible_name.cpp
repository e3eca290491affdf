#include "record/visible_name.h"

#include <array>

namespace zukcfg::record {
namespace {

// The length of the UTF-8 sequence of a printable character at the start
// of text; 0 for a byte that starts none, and for a C1 control.
std::size_t printable_utf8_length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;  // the bounds of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2) low = 0xA0;  // not the C1 controls
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // not overlong
        if (lead == 0xED) high = 0x9F;  // not a surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // not above U+10FFFF
    }
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

void append_escaped(std::string& text, unsigned char byte) {
    constexpr std::array<char, 7> named = {'a', 'b', 't', 'n', 'v', 'f', 'r'};
    if (byte >= '\a' && byte <= '\r') {
        text += '\\';
        text += named[byte - '\a'];
    } else if (byte == 0x1B) {
        text += "\\e";
    } else {
        constexpr std::string_view digits = "0123456789abcdef";
        text += "\\x";
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
}

}  // namespace

std::string visible_name(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    while (!name.empty()) {
        const auto byte = static_cast<unsigned char>(name.front());
        std::size_t length = 1;
        if (byte >= 0x20 && byte < 0x7F) {
            text += name.front();
        } else if (byte >= 0x80 && (length = printable_utf8_length(name)) > 0) {
            text += name.substr(0, length);
        } else {
            length = 1;
            append_escaped(text, byte);
        }
        name.remove_prefix(length);
    }
    return text;
}

}  // namespace zukcfg::record
