// The pictures in a Markdown document: each stands between a line
// "<!-- picture: NAME -->" and a line "<!-- end picture -->", as a fenced
// text block.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/screenshots/pictures.h"

namespace zukcfg::tools {

inline constexpr std::string_view picture_start = "<!-- picture: ";
inline constexpr std::string_view picture_end = "<!-- end picture -->";

// The fenced block a picture stands in.
std::string fenced(const Picture& picture);

// The document with every marked block holding the picture of its name;
// no result, and the reason in why, for a name no picture has, a block
// without its end, or a picture the document has no block for.
std::optional<std::string> with_pictures(std::string_view document,
                                         const std::vector<Picture>& pictures, std::string& why);

}  // namespace zukcfg::tools
