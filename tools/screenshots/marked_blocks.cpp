/*
 * Puts fresh pictures into a Markdown document by copying it line by line. Text outside the marked
 * blocks and the marker lines themselves pass through unchanged, while what stood between a start
 * line and its end line is dropped and the fenced picture written instead. A fault ends the copy
 * with no result and a reason, so a caller never gets half a document.
 */
#include "tools/screenshots/marked_blocks.h"

#include <algorithm>

namespace zukcfg::tools {
namespace {

// The name a start line gives, if the line is one.
std::optional<std::string_view> started_picture(std::string_view line) {
    // "<!-- picture: main-menu -->" gives "main-menu". The result points into the line and copies
    // nothing.
    constexpr std::string_view close = " -->";
    if (!line.starts_with(picture_start) || !line.ends_with(close)) return std::nullopt;
    line.remove_prefix(picture_start.size());
    line.remove_suffix(close.size());
    return line;
}

}  // namespace

// The text must end with a newline, or the closing fence would not stand on a line of its own.
std::string fenced(const Picture& picture) { return "```text\n" + picture.text + "```\n"; }

std::optional<std::string> with_pictures(std::string_view document,
                                         const std::vector<Picture>& pictures, std::string& why) {
    std::string result;
    std::vector<bool> placed(pictures.size(), false);
    const Picture* open = nullptr;
    int line_number = 0;
    while (!document.empty()) {
        // The last line may lack a newline: with 5 characters left and none found, the smaller
        // value is 4 and the length 5.
        const std::size_t length = std::min(document.find('\n'), document.size() - 1) + 1;
        const std::string_view line_with_end = document.substr(0, length);
        document.remove_prefix(length);
        ++line_number;
        std::string_view line = line_with_end;
        if (line.ends_with('\n')) line.remove_suffix(1);

        if (open != nullptr) {
            // Old content is skipped unread, even another start line; the end line falls through
            // and is copied after the new picture.
            if (line != picture_end) continue;
            result += fenced(*open);
            open = nullptr;
        } else if (const auto name = started_picture(line)) {
            const auto found = std::find_if(pictures.begin(), pictures.end(),
                                            [&](const Picture& p) { return p.name == *name; });
            if (found == pictures.end()) {
                why = "line " + std::to_string(line_number) + ": there is no picture \"" +
                      std::string(*name) + "\"";
                return std::nullopt;
            }
            open = &*found;
            placed[static_cast<std::size_t>(found - pictures.begin())] = true;
        }
        result += line_with_end;
    }
    if (open != nullptr) {
        why = "the picture \"" + std::string(open->name) + "\" has no \"" +
              std::string(picture_end) + "\" line";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!placed[i]) {
            why = "the picture \"" + std::string(pictures[i].name) +
                  "\" has no block: add the lines \"" + std::string(picture_start) +
                  std::string(pictures[i].name) + " -->\" and \"" + std::string(picture_end) + "\"";
            return std::nullopt;
        }
    }
    return result;
}

}  // namespace zukcfg::tools
