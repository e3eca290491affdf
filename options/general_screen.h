// The General Configuration screen: the ten general settings, each edited
// where it stands; F10 opens the colour screen, Esc returns.
#pragma once

#include "shell/session.h"

namespace zukcfg::options {

void draw_general_screen(shell::Session& session);
void run_general_screen(shell::Session& session);

}  // namespace zukcfg::options
