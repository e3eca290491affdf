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

// The document with every marked block holding the picture of its name,
// each picture it has a block for marked in placed (one flag a picture);
// no result, and the reason in why, for a name no picture has or a block
// without its end. A picture may stand in several documents: whether each
// stands somewhere is the caller's to check over all of them.
std::optional<std::string> with_pictures(std::string_view document,
                                         const std::vector<Picture>& pictures,
                                         std::vector<bool>& placed, std::string& why);

// The first picture no flag of placed marks, if one is left.
const Picture* unplaced(const std::vector<Picture>& pictures, const std::vector<bool>& placed);

}  // namespace zukcfg::tools
