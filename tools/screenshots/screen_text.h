// The cells of the emulated screen as text: each byte as the code page 437
// glyph the PC shows for it, in UTF-8.
#pragma once

#include <string>

#include "console/text_mode.h"

namespace zukcfg::tools {

// One line per row, trailing blanks dropped, each line ended by '\n'.
std::string screen_text(const console::TextMode& video);

}  // namespace zukcfg::tools
