// Valid files with one value damaged each, and what check says of each.
#pragma once

#include <cstddef>
#include <vector>

#include "record/config_image.h"

namespace zukcfg::zukcnf::testing {

struct DamagedRecord {
    const char* what;
    record::ConfigImage image;
    // The one finding check makes.
    const char* setting;
    std::size_t offset;
    bool warning;
};

std::vector<DamagedRecord> damaged_records();

}  // namespace zukcfg::zukcnf::testing
