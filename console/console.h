// A console: the emulated adapter the program draws on and the keyboard it
// reads. The terminal front end and the scripted test console are the two.
#pragma once

#include "console/keyboard.h"
#include "console/text_mode.h"

namespace zukcfg::console {

class Console : public Keyboard {
public:
    virtual TextMode& text_mode() = 0;
};

}  // namespace zukcfg::console
