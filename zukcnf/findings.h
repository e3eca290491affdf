// What check reports about a loaded record: every value the screens could
// not take as it is.
#pragma once

#include <string>
#include <vector>

#include "record/config_image.h"
#include "zukcnf/catalogue.h"

namespace zukcfg::zukcnf {

enum class Severity {
    damage,   // outside its range: the screens show a placeholder or refuse it
    warning,  // the editor would repair or never type it, and the file is usable
};

struct Finding {
    Severity severity;
    const Setting* setting;
    std::string message;
};

// In catalogue order:
// - a list value outside its list (cga_color above 6 only a warning: the
//   load makes it 6);
// - an alphabet number of a shown alphabet outside 0..15, or the same as
//   an earlier shown alphabet's;
// - a text without its terminator within max_length + 1 bytes;
// - (warning) a text with characters the field editor would not take.
// A finding about a value no screen shows as the file holds it (a field of
// an alphabet beyond those in use, a working copy that the table loads
// from the selected printer's set) is a warning, "not shown on any
// screen" and why.
std::vector<Finding> findings(const record::ConfigImage& image);

}  // namespace zukcfg::zukcnf
