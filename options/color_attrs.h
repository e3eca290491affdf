// How the colour settings are shown: the attribute of each colour name, the
// attribute of the fixed texts, and the palette value that previews the
// background. A stored value outside its list (a damaged file) is shown
// like a plain value: light grey on black.
#pragma once

#include <cstddef>
#include <cstdint>

#include "record/general_items.h"
#include "screen/paint.h"

namespace zukcfg::options {

inline constexpr int light_grey = 7;
inline constexpr int blue = 1;

// The last item: its name stays light grey, and it sets palette register 0.
inline constexpr int background_item = record::color_item_count - 1;

// The fixed texts turn blue on a light grey background, where light grey
// text would vanish.
constexpr int fixed_text_attr(int background) {
    return background == light_grey ? blue : light_grey;
}

// A foreground value v is colour v + 1 and its name is written in that
// colour on the background; the background's own name stays light grey.
constexpr int name_attr(int value, int max_index, bool is_background) {
    const bool in_list = value >= 0 && value <= max_index;
    return is_background || !in_list ? light_grey : value + 1;
}

// The value for palette register 0 that shows the background colour.
constexpr std::uint8_t background_palette_value(int background) {
    const bool in_list =
        background >= 0 && static_cast<std::size_t>(background) < screen::default_palette.size();
    return screen::default_palette[in_list ? static_cast<std::size_t>(background) : 0];
}

}  // namespace zukcfg::options
