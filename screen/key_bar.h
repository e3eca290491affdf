// The key bar of the screen and field with the focus: what the screens
// tell the user about their keys beyond what their own rows say. The PC
// screen has no room for it; the console carries it beside the page
// (console::TextMode::key_bar), and a front end with room below the page
// shows it there (a terminal of 26 rows or more, the browser's page).
#pragma once

#include <string_view>

#include "console/text_mode.h"
#include "screen/screen.h"

namespace zukcfg::screen {

namespace detail {
// Not defined: a key bar that calls it cannot be built.
void a_key_bar_is_at_most_80_columns();
}  // namespace detail

// "KEY what it does" entries two blanks apart, each key without blanks
// ("F1/F2 printer  Esc menu"); checked to fit the 80 columns when it is
// built.
class KeyBar {
public:
    consteval KeyBar(const char* text) : text_(text) {  // NOLINT: from literals
        if (text_.size() > console::screen_columns) detail::a_key_bar_is_at_most_80_columns();
    }
    [[nodiscard]] constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

inline void show_key_bar(Screen& screen, KeyBar bar) { screen.video.set_key_bar(bar.text()); }

}  // namespace zukcfg::screen
