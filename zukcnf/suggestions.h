// "did you mean ...?" for a word that names nothing, as git asks it: the
// known names nearest to the word by edit distance.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zukcfg::zukcnf {

// The edits (insert, delete, replace a character, or swap two neighbours)
// that make one text the other; limit + 1 for any number above limit.
std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit);

// The known names nearest to typed, in the order given: those at the
// smallest distance, if that is at most a third of typed's length (one
// edit at least); among them, where the first difference is a digit, those
// whose digit there is nearest ("alphabet[5].name" suggests alphabet 4's
// name alone). At most five.
std::vector<std::string_view> nearest_names(std::string_view typed,
                                            const std::vector<std::string_view>& known);

// "; did you mean "a"?", "; did you mean "a" or "b"?", or nothing.
std::string did_you_mean(std::string_view typed, const std::vector<std::string_view>& known);

}  // namespace zukcfg::zukcnf
