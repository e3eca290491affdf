// The Colour Selection screen: the CGA colour, the colours of seven screen
// elements of the word processor and its background, each previewed where
// it stands. Opened with F10 from the General Configuration screen, left
// with Esc; that screen redraws itself and makes colour 0 black again.
#pragma once

#include "session/session.h"

namespace zukcfg::options {

void run_color_screen(session::Session& session);

}  // namespace zukcfg::options
