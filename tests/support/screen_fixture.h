// A run on the scripted console, for tests: the screen, a session, keys by
// their key codes, and the cells read back as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/scripted.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "session/session.h"
#include "support/keystrokes.h"
#include "support/page.h"

namespace zukcfg::testing {

class ScreenTest : public ::testing::Test {
protected:
    void keys(std::initializer_list<screen::key_code> codes);
    void type(std::string_view text) { console.type(text); }

    [[nodiscard]] std::string row(int r) const { return row_text(video(), r); }
    [[nodiscard]] std::string text_at(int column, int r, int count) const {
        return cells_text(video(), column, r, count);
    }
    [[nodiscard]] std::uint8_t attr_at(int column, int r) const {
        return video().cell(column, r).attr;
    }
    [[nodiscard]] const console::TextMode& video() const {
        return const_cast<console::ScriptedConsole&>(console).text_mode();
    }

    console::ScriptedConsole console;
    screen::Screen screen{console.text_mode(), console};
    session::Session session{screen};
};

}  // namespace zukcfg::testing
