// The Colour Selection screen: the CGA colour, the colours of seven screen
// elements of the word processor and its background, each previewed where
// it stands. Opened with F10 from the General Configuration screen, left
// with Esc; that screen redraws itself and makes colour 0 black again.
#pragma once

#include "shell/session.h"

namespace zukcfg::options {

void run_color_screen(shell::Session& session);

// The fixed texts in attr and, with draw_values, the nine values in their
// own attributes. Does not clear the screen.
void draw_color_screen(shell::Session& session, int attr, bool draw_values);

}  // namespace zukcfg::options
