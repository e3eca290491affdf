/*
 * Makes settings records in memory: one filled with a byte pattern, one with the defaults, and an
 * image from any bytes.
 */
#include "support/records.h"

#include <algorithm>

namespace zukcfg::testing {

std::vector<std::uint8_t> busy_record() {
    std::vector<std::uint8_t> bytes(record::record_size);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // 37 is odd, so the pattern repeats only after 256 bytes.
        bytes[i] = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);
    }
    std::copy(record::header_text.begin(), record::header_text.end(), bytes.begin());
    bytes[record::header_text.size()] = 0;
    bytes[record::general::cga_color.offset] = 3;
    bytes[record::general::cga_color.offset + 1] = 0;
    return bytes;
}

std::vector<std::uint8_t> default_record() {
    record::ConfigImage image;
    record::reset_config(image);
    record::write_header(image);
    return {image.all().begin(), image.all().end()};
}

record::ConfigImage image_of(const std::vector<std::uint8_t>& bytes) {
    record::ConfigImage image;
    // Shorter input leaves the rest of the new image as it was; longer input is cut at
    // record_size.
    std::copy_n(bytes.begin(), std::min(bytes.size(), record::record_size), image.all().begin());
    return image;
}

}  // namespace zukcfg::testing
