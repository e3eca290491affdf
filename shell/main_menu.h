// The main menu: the hub that opens the two editing screens and ends the
// run with or without saving.
#pragma once

#include <string_view>

#include "session/session.h"

namespace zukcfg::shell {

// How the user leaves the menu: item 3 or item 4.
enum class MenuChoice { save, do_not_save };

void draw_main_menu(session::Session& session);

// Runs until item 3 (MenuChoice::save) or item 4 (MenuChoice::do_not_save)
// is chosen.
MenuChoice run_main_menu(session::Session& session);
// The same with a notice (why the last save wrote nothing) on the bottom
// row of the first drawing, where it stays until a screen is opened;
// notice_shown tells whether it was still there when the item was chosen.
MenuChoice run_main_menu(session::Session& session, std::string_view notice, bool& notice_shown);

}  // namespace zukcfg::shell
