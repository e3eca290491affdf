#include "fonttable/font_table_screen.h"

namespace zukcfg::fonttable {

void font_table_screen(shell::Session&) {}

}  // namespace zukcfg::fonttable
