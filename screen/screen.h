// The screen layer's share of one run: the console it draws on and reads,
// the display type found at start-up, the cursor style state and the field
// editor's insert mode. Every operation of screen/ takes it first.
#pragma once

#include <cstdint>

#include "console/keyboard.h"
#include "console/text_mode.h"

namespace zukcfg::screen {

// The text screen every screen is drawn on.
inline constexpr int screen_columns = console::screen_columns;
inline constexpr int screen_rows = console::screen_rows;

using display_type_t = std::int16_t;

inline constexpr display_type_t DISPLAY_OTHER = 0;
inline constexpr display_type_t DISPLAY_CGA = 1;
inline constexpr display_type_t DISPLAY_MDA = 2;
inline constexpr display_type_t DISPLAY_EGA_COLOR = 3;
inline constexpr display_type_t DISPLAY_EGA_MONO = 4;
inline constexpr display_type_t DISPLAY_VGA_COLOR = 5;
inline constexpr display_type_t DISPLAY_VGA_MONO = 6;
inline constexpr display_type_t DISPLAY_MCGA_COLOR = 7;
inline constexpr display_type_t DISPLAY_MCGA_MONO = 8;

struct CursorStyleState {
    std::int16_t cursor_shape_saved = 0;
    std::int16_t saved_cursor_start = 0;
    std::int16_t saved_cursor_end = 0;
};

struct Screen {
    Screen(console::TextMode& adapter, console::Keyboard& keys) : video(adapter), keyboard(keys) {}

    console::TextMode& video;
    console::Keyboard& keyboard;
    // Found once at start-up: the adapter cannot change during a run.
    display_type_t display_type = DISPLAY_OTHER;
    CursorStyleState cursor_style;
    // 1 = insert, 0 = overwrite; kept from one field edit to the next.
    std::int16_t editor_insert_mode = 0;
};

}  // namespace zukcfg::screen
