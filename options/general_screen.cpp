#include "options/general_screen.h"

namespace zukcfg::options {

void draw_general_screen(shell::Session&) {}
void run_general_screen(shell::Session&) {}

}  // namespace zukcfg::options
