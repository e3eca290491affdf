// What each cell of the font assignment table shows: the value's text
// (record/value_text.h), the numbers indented to where they are edited.
#pragma once

#include <string>

#include "record/config_image.h"

namespace zukcfg::fonttable {

std::string number_cell_text(int stored_number);
std::string spacing_cell_text(int spacing);

// The value of an alphabet's cell in rows 0..13, as drawn.
std::string alphabet_cell_text(const record::ConfigImage& image, int row, int alphabet);

}  // namespace zukcfg::fonttable
