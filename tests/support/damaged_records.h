// Settings files with one value wrong each, what the screens show for it
// and what zukcnf check says of it: the table the whole-run tests walk,
// zukcnf's check and round trip take, and the fuzz targets start from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/page.h"

namespace zukcfg::testing {

// Text that stands on a screen when it is first drawn.
struct ShownText {
    ShownScreen screen;
    int column;
    int row;
    std::string text;
};

// A finding of zukcnf check: the setting by its catalogue name, at its
// offset as docs/file-format.md gives it (not as the code works it out).
struct CheckFinding {
    std::string setting;
    std::size_t offset;
    bool warning = false;
};

struct DamagedRecord {
    std::string name;  // letters, digits and '_' only: it names a test
    std::vector<std::uint8_t> file;
    std::vector<ShownText> shown;
    // Every finding of check, in the catalogue's order.
    std::vector<CheckFinding> found;
    // What a save writes when the user changed nothing: the file, but for
    // what the load itself corrects (a cga_color above 6).
    std::vector<std::uint8_t> saved;
};

// Each starts from default_record(). A text the program keeps in two
// places (the selected printer's fonts and directory, and their working
// copies) is damaged in both, as a file the program saved would have it.
std::vector<DamagedRecord> damaged_records();

}  // namespace zukcfg::testing
