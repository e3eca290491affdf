// Painting at the cursor: strings with or without an attribute, the cursor
// styles the field editor shows its mode with, and palette register writes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/palette.h"
#include "screen/screen.h"

namespace zukcfg::screen {

inline constexpr std::int16_t CURSOR_NORMAL = 0;
inline constexpr std::int16_t CURSOR_INSERT = 1;
inline constexpr std::int16_t CURSOR_HIDDEN = -1;

// Characters only: every cell keeps its attribute, so text rewritten over a
// highlighted field stays highlighted. Stops at a NUL in the text.
void put_text(Screen& screen, std::string_view text);
// Each character in attr (7 on the monochrome adapter).
void put_text_attr(Screen& screen, std::string_view text, int attr);

// The same, from a given place rather than from where the cursor stands.
void put_text_at(Screen& screen, int column, int row, std::string_view text);
void put_text_attr_at(Screen& screen, int column, int row, std::string_view text, int attr);

// One of a screen's fixed texts and where it stands.
struct PlacedText {
    int column;
    int row;
    std::string_view text;
};
void put_texts(Screen& screen, std::span<const PlacedText> texts);
// Normal: the shape found at the first call; insert: a block from scan
// line 1 down to that shape's end; anything else hides the cursor.
void set_cursor_style(Screen& screen, int mode);
void set_palette_register(Screen& screen, int value, int reg);
// The palette register value that shows each colour number: the palette
// the adapter starts with.
inline constexpr const std::array<std::uint8_t, 16>& default_palette =
    console::bios_default_palette;
// The terminal's bell, sounded with the next screen update.
void sound_bell(Screen& screen);

}  // namespace zukcfg::screen
