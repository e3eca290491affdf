#include "support/records.h"

#include <algorithm>

namespace zukcfg::testing {

std::vector<std::uint8_t> busy_record() {
    std::vector<std::uint8_t> bytes(shell::record_size);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);
    }
    std::copy(shell::header_text.begin(), shell::header_text.end(), bytes.begin());
    bytes[shell::header_text.size()] = 0;
    bytes[shell::general::cga_color.offset] = 3;
    bytes[shell::general::cga_color.offset + 1] = 0;
    return bytes;
}

std::vector<std::uint8_t> default_record() {
    shell::ConfigImage image;
    shell::reset_config(image);
    shell::write_header(image);
    return {image.all().begin(), image.all().end()};
}

shell::ConfigImage image_of(const std::vector<std::uint8_t>& bytes) {
    shell::ConfigImage image;
    std::copy_n(bytes.begin(), std::min(bytes.size(), shell::record_size),
                image.all().begin());
    return image;
}

}  // namespace zukcfg::testing
