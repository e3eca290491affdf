// The records the keystrokes target starts from: a new record, one whose
// every byte is busy, and each damaged record of the tests. The first
// byte of an input picks one by its index here.
#pragma once

#include <vector>

#include "record/config_image.h"

namespace zukcfg::fuzz {

std::vector<record::ConfigImage> start_records();

}  // namespace zukcfg::fuzz
