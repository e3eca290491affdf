// Reading the emulated page back: cells as text, and which of the
// program's screens stands on it, known by its title.
#pragma once

#include <string>
#include <string_view>

#include "console/text_mode.h"

namespace zukcfg::testing {

// The text of a row, all 80 cells; a run of cells.
std::string row_text(const console::TextMode& video, int row);
std::string cells_text(const console::TextMode& video, int column, int row, int count);

// Whether the cells from (column, row) on hold the text.
bool shows(const console::TextMode& video, int column, int row, std::string_view text);

enum class ShownScreen { menu, general, color, font_table, other };

ShownScreen shown_screen(const console::TextMode& video);

}  // namespace zukcfg::testing
