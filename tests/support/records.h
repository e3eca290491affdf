// Settings records for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "record/config_image.h"

namespace zukcfg::testing {

// A valid file whose every byte but the header differs from a new record:
// reserved bytes, the last byte of each directory and the bytes behind
// each text's terminator included. cga_color is in range, so a load and a
// save give it back byte for byte.
std::vector<std::uint8_t> busy_record();

// A new record as the first save writes it: defaults and the header.
std::vector<std::uint8_t> default_record();

record::ConfigImage image_of(const std::vector<std::uint8_t>& bytes);

}  // namespace zukcfg::testing
