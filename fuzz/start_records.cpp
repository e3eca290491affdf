#include "fuzz/start_records.h"

#include "support/damaged_records.h"
#include "support/records.h"

namespace zukcfg::fuzz {

std::vector<record::ConfigImage> start_records() {
    std::vector<record::ConfigImage> records{testing::image_of(testing::default_record()),
                                             testing::image_of(testing::busy_record())};
    for (const testing::DamagedRecord& damaged : testing::damaged_records()) {
        // As the program loads it: the load corrects a cga_color above 6.
        record::ConfigImage record = testing::image_of(damaged.file);
        record::clamp_cga_color(record);
        records.push_back(record);
    }
    return records;
}

}  // namespace zukcfg::fuzz
