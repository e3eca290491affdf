// How a cell's PC attribute and the cursor shape look on a terminal: which
// of the terminal's colours, or, without colours, which of its few
// attributes. Pure, so the mapping is tested without a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/text_mode.h"

namespace zukcfg::console {

enum class ColorDepth {
    none,     // monochrome: reverse video and bold only
    eight,    // bright foregrounds through bold, bright backgrounds dropped;
              // a text on a background it would come out the same as is
              // drawn in a contrasting colour
    sixteen,  // colours 8..15 are the bright set
};

struct CellLook {
    // Terminal (ANSI) colour numbers; both 0 without colours.
    int foreground = 7;
    int background = 0;
    bool bold = false;
    bool reverse = false;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The PC colour order is blue-green-red, ANSI's red-green-blue.
inline constexpr std::array<int, 8> ansi_of_pc_color = {0, 4, 2, 6, 1, 5, 3, 7};

// Bits 0-3 the foreground, 4-6 the background, bit 7 a bright background.
// Each colour c shows the colour that palette register c names, so one
// register write recolours every cell of that colour.
CellLook look_of(std::uint8_t attr, const std::array<std::uint8_t, 16>& palette, ColorDepth depth);

// The columns of a key bar (TextMode::key_bar) that name keys, which a
// front end shows in reverse video: each entry's text up to its first
// blank, the entries two blanks apart.
std::array<bool, screen_columns> key_columns_of(std::string_view bar);

enum class CursorLook { hidden, underline, block };

// A start line with bit 5 hides it; three scan lines or more is the insert
// cursor.
CursorLook cursor_look_of(CursorShape shape);

}  // namespace zukcfg::console
