/*
 * Works on the record in place, byte by byte, so the block is at every moment laid out as the file
 * is. A record fresh from reset_config fails is_valid_record until write_header has filled in its
 * header.
 */
#include "record/config_image.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace zukcfg::record {

// Built from single bytes because a word may lie at an odd offset (screen_columns at 91). The cast
// brings the sign back: FF FF gives 65535, then -1.
std::int16_t ConfigImage::word(WordField field) const {
    assert(inside_record(field.offset, 2));
    const auto low = bytes_[field.offset];
    const auto high = bytes_[field.offset + 1];
    return static_cast<std::int16_t>(low | (high << 8));
}

void ConfigImage::set_word(WordField field, std::int16_t value) {
    assert(inside_record(field.offset, 2));
    // Made unsigned before it is split, so -2 is stored as FE FF.
    const auto bits = static_cast<std::uint16_t>(value);
    bytes_[field.offset] = static_cast<std::uint8_t>(bits & 0xFF);
    bytes_[field.offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::span<char> ConfigImage::text(TextField field) {
    assert(inside_record(field.offset, field.size));
    return {reinterpret_cast<char*>(bytes_.data() + field.offset), field.size};
}

std::string_view ConfigImage::text_view(TextField field, std::size_t max_length) const {
    assert(inside_record(field.offset, field.size));
    const char* begin = reinterpret_cast<const char*>(bytes_.data() + field.offset);
    // A field without a terminator yields limit characters, and the search stays inside the field.
    const std::size_t limit = std::min(field.size, max_length);
    return {begin, static_cast<std::size_t>(std::find(begin, begin + limit, '\0') - begin)};
}

void reset_config(ConfigImage& image) {
    image.all().fill(0);
    image.set_word(general::pause_for_disk_change, 1);
    image.set_word(general::alphabet_count_index, 4);
    constexpr std::int16_t colors[] = {6, 5, 11, 7, 1, 6, 3, 2, 0};
    for (int item = 0; item < 9; ++item) {
        image.set_word(general::color(item), colors[item]);
    }
    image.set_byte(general::insert_mode, 1);
    for (int a = 0; a < layout::alphabet_count; ++a) {
        // 2 has bit 7 clear: spacing 2 with justification on.
        image.set_byte(general::spacing_justify(a), 2);
        image.set_word(alphabet::number(a), static_cast<std::int16_t>(a));
        image.set_word(alphabet::direction(a), 1);
    }
}

void clamp_cga_color(ConfigImage& image) {
    image.set_word(general::cga_color, cga_color_as_loaded(image.word(general::cga_color)));
}

bool is_valid_record(std::span<const std::uint8_t> bytes) {
    // The size is tested first, so a short span is never read past its end.
    return bytes.size() == record_size &&
           std::equal(header_text.begin(), header_text.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }) &&
           bytes[header_text.size()] == 0;
}

void write_header(ConfigImage& image) {
    auto header = image.bytes(layout::file_header, layout::file_header_size);
    std::memcpy(header.data(), header_text.data(), header_text.size());
    // The text is 25 characters, so this NUL is the last of the 26 header bytes.
    header[header_text.size()] = 0;
}

}  // namespace zukcfg::record
