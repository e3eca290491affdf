// The Font Assignment Table: alphabets against their attributes and fonts,
// with the selected printer's font set.
#pragma once

#include "shell/session.h"

namespace zukcfg::fonttable {

void font_table_screen(shell::Session& session);

}  // namespace zukcfg::fonttable
