/*
 * Looks up a setting's text by its index and falls back to question marks for an index outside the
 * list.
 */
#include "record/choice_lists.h"

#include <algorithm>
#include <cstddef>

namespace zukcfg::record {
namespace {

// Wide enough for the widest list (the printer names).
constexpr std::string_view question_marks = "?????????????????";

}  // namespace

std::string_view placeholder_for(choice_list choices) {
    if (choices.empty()) return {};
    std::size_t width = question_marks.size();
    for (const std::string_view text : choices) width = std::min(width, text.size());
    return question_marks.substr(0, width);
}

std::string_view choice_text(choice_list choices, int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= choices.size()) {
        return placeholder_for(choices);
    }
    return choices[static_cast<std::size_t>(value)];
}

}  // namespace zukcfg::record
