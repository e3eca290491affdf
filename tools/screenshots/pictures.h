// The screens as README.md and docs/screens.md show them: each one run on
// the scripted console over one demonstration record and a fixed key
// script, and taken as text when the script runs out and the screen waits
// for a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record/config_image.h"

namespace zukcfg::tools {

// The demonstration record the pictures show (examples/DEMO.CNF).
record::ConfigImage demo_record();

struct Picture {
    std::string_view name;
    // 25 lines, each the 80 cells of a row as UTF-8 with trailing blanks
    // dropped.
    std::string text;
};

std::vector<Picture> take_pictures();

}  // namespace zukcfg::tools
