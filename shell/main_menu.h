// The main menu: the hub that opens the two editing screens and ends the
// run with or without saving.
#pragma once

#include <string_view>

#include "session/session.h"

namespace zukcfg::shell {

inline constexpr int MENU_DO_NOT_SAVE = 0;
inline constexpr int MENU_SAVE = 1;

void draw_main_menu(session::Session& session);

// Runs until item 3 (MENU_SAVE) or item 4 (MENU_DO_NOT_SAVE) is chosen.
int run_main_menu(session::Session& session);
// The same with a notice (why the last save wrote nothing) on the bottom
// row of the first drawing, where it stays until a screen is opened;
// notice_shown tells whether it was still there when the item was chosen.
int run_main_menu(session::Session& session, std::string_view notice, bool& notice_shown);

}  // namespace zukcfg::shell
