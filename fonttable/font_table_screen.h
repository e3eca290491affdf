// The Font Assignment Table: alphabets against their attributes and fonts,
// with the selected printer's font set.
#pragma once

#include "fonttable/table_state.h"
#include "session/session.h"

namespace zukcfg::fonttable {

void font_table_screen(session::Session& session);

// The table on a state the caller holds: what is left in it afterwards
// tells what the screen still shows (a column left marked stays in reverse
// video until the caller redraws).
void run_font_table(FontTable& table);

}  // namespace zukcfg::fonttable
