// The main menu: the hub that opens the two editing screens and ends the
// run with or without saving.
#pragma once

#include "session/session.h"

namespace zukcfg::shell {

inline constexpr int MENU_DO_NOT_SAVE = 0;
inline constexpr int MENU_SAVE = 1;

void draw_main_menu(session::Session& session);

// Runs until item 3 (MENU_SAVE) or item 4 (MENU_DO_NOT_SAVE) is chosen.
// With disk_error, the first drawing says on its bottom row that the last
// save failed.
int run_main_menu(session::Session& session, bool disk_error = false);

}  // namespace zukcfg::shell
