// The General Configuration screen: the ten general settings, each edited
// where it stands; F10 opens the colour screen, Esc returns to the menu.
// Every edit and selection is stored in the record as soon as it ends.
#pragma once

#include "session/session.h"

namespace zukcfg::options {

// Clears the screen, makes colour 0 black again and draws every text and
// the ten values as they stand.
void draw_general_screen(session::Session& session);
void run_general_screen(session::Session& session);

}  // namespace zukcfg::options
