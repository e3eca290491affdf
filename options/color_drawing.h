// Drawing the Colour Selection screen: its fixed texts, which take another
// attribute when the previewed background is light grey, and its values.
#pragma once

#include "session/session.h"

namespace zukcfg::options {

// The fixed texts in attr and, with draw_values, the nine values in their
// own attributes. Does not clear the screen.
void draw_color_screen(session::Session& session, int attr, bool draw_values);

}  // namespace zukcfg::options
